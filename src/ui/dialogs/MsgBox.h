#pragma once
// MsgBox: the framework's message box: the text and an OK button, application-modal.
#include <string>

void MsgBox(const std::string& text);
