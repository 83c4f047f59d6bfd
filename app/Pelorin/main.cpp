#include <cstdio>

// The application shell is still to come: the program only reports a successful exit.
int main()
{
    std::printf("%d", 0);
    return 0;
}
