// Only its file matters: the linker gives it a real version note for the seed corpus.
int main() { return 0; }
