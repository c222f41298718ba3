// Labels a map formats while it defines its fields ("Member 3 SCSI Id"). The map's fields and lines
// point at them, so the map keeps them for as long as it lives; a deque never moves what it holds.
#pragma once

#include <deque>
#include <string>

class FormattedLabels {
public:
    // The label made from `format` with `n` in place of its one %d.
    const char* Add(const char* format, int n);

private:
    std::deque<std::string> m_labels;
};
