// One slot-name/value pair of a report instance, in a singly linked list. A list handed
// to a callback lives only during that call.
#pragma once

struct svp {
    const char* name;
    const char* value;
    svp* next;
};

using CommunicateCallback = void (*)(const char* className, const svp* const list, void* user);
