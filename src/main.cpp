// Entry point. The backends and the game module attach here as they arrive.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("Mirthwick");
    return 0;
}
