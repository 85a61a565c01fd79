// Velmora's entry point: parses the command line and runs the game.
#include <cstdio>

int main() {
    std::puts("velmora: starting");
    return 0;
}
