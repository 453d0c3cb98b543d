// daywise-hold PROGRAM: what a terminal emulator started from the window
// runs, so that a launcher program is executed with no shell between and its
// window stays open until a key is pressed.
#include <cstdio>

#include "handover/program_holder.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: daywise-hold PROGRAM\n", stderr);
        return 2;
    }
    return handover::holdProgram(argv[1]);
}
