// SPDX-License-Identifier: GPL-3.0-or-later
// Only its file matters: the linker gives it a real version note for the seed corpus.
int main() { return 0; }
