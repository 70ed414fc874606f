/*
 * Keeps the logo in a function-local static that only a successful open fills and only
 * Dovix2logoForget empties.
 */
#include "dialogs/Dovix2logo.h"

#include "base/SpecialFolder.h"
#include "ui/drawing/Picture.h"

namespace {
std::shared_ptr<Picture>& Kept() {
  static std::shared_ptr<Picture> logo;
  return logo;
}
}  // namespace

std::shared_ptr<Picture> Dovix2logo() {
  auto& logo = Kept();
  if (!logo) {
    if (auto resources = SpecialFolder::Resources()) logo = Picture::Open(resources->Child("Dovix2logo.png"));
  }
  return logo;
}

void Dovix2logoForget() { Kept().reset(); }
