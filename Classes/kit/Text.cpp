/*
 * Adds positioned labels to a parent and fills numbers into text patterns.
 */
#include "Classes/kit/Text.h"

#include <cstdio>

Label* addLabel(Node* parent, const std::string& text, const std::string& font, float points, Vec2 position,
                int depth) {
    Label* label = parent->add(std::make_shared<Label>(text, font, points), depth);
    label->setPosition(position);
    return label;
}

std::string numbered(const char* pattern, int number) {
    char text[128];
    // A longer result is cut to 127 characters and the terminator.
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

std::vector<std::string> numbered(const char* pattern, int first, int last) {
    std::vector<std::string> texts;
    // "Hint_%d.png" from 1 to 3 gives three names; a `first` above `last` gives an empty list.
    for (int number = first; number <= last; ++number) texts.push_back(numbered(pattern, number));
    return texts;
}
