#pragma once
// DesignLines: the lines of a design text (the items of a popup, the tabs of a panel, the rows of a list). The
// lines are joined by carriage returns in the designs; "\n" and "\r\n" are read alike, and a line break at the end
// of the text starts no further line.
#include <string>
#include <vector>

std::vector<std::string> DesignLines(const std::string& text);
