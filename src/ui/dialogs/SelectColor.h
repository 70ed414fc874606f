#pragma once
// SelectColor: the colour picker. It starts on `color` and shows `prompt`; when the user chooses, `color` becomes the
// choice and the result is true; when the user cancels, `color` stays as it was and the result is false.
#include <string>

#include "base/Color.h"

bool SelectColor(Color& color, const std::string& prompt);
