#pragma once
// Dovix2logo: the logo picture of the about window, "Dovix2logo.png" in the resources folder. Once read it is
// kept for the rest of the run; while it cannot be read, every call tries again.
#include <memory>

class Picture;

// The logo, or null when it cannot be read.
std::shared_ptr<Picture> Dovix2logo();
// Forgets the kept picture, so that the next call reads the file again (tests).
void Dovix2logoForget();
