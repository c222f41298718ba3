// Visibility of the translation library's interface. The rule libraries are built with hidden symbols;
// the classes marked here stay visible there too, so that every rule library exports its own copy of
// the header's inline members, as the front ends and the other rule libraries expect.
#pragma once

#define TRANSLATION_API __attribute__((visibility("default")))
