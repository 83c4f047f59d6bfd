// Compiles the framework's shared precompiled header (Framework.h) once for the libraries above the core.
