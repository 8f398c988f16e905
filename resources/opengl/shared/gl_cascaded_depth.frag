#version 410

// Depth only.
void main() {
}
