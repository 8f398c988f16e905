// The sample host: loads the library and drives it as a host application would.
#include <iostream>

#include "core/api/lifecycle.h"

int main() {
    std::cout << TmVersionString() << '\n';
    return 0;
}
