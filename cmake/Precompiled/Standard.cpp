// Compiles the platform libraries' shared precompiled header (Standard.h) once.
