/*
 * Hands the command line to zebCore::start(), whose result becomes the exit status.
 */
#include "Core/Application/cNativeApplication.h"

int main(int argc, char** argv)
{
    return zebCore::start(argc, argv);
}
