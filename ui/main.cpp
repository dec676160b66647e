#include <cstdio>

int main() {
    std::puts("The Marvolt Wizard: the main window is not built yet.");
    return 1;
}
