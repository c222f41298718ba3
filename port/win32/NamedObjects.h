// The process's namespace of named kernel objects (events, mutexes, and any other kind that wants a name).
// Names are compared exactly, as at home; one name names one object of whatever kind.
#pragma once

#include "port/win32/KernelObject.h"

#include <functional>
#include <string>

namespace NamedObjects {

// The object of that name with a reference added, or null.
KernelObject* Find(const std::string& name);
// The object of that name with a reference added (existed becomes true), else a new one from make(), entered
// under the name (existed false). make() may return null, which is passed on.
KernelObject* FindOrAdd(const std::string& name, const std::function<KernelObject*()>& make, bool& existed);
// Called by a named object's destructor: forgets the name if it still names this object.
void Remove(const std::string& name, const KernelObject* object);

// The Create call of a named kind: an unnamed object for a null or empty name; for a name, the existing object
// if it is of the kind (last error ERROR_ALREADY_EXISTS) or a new one entered under it (last error 0).
// Null with the last error set when make() fails or the name belongs to another kind of object.
HANDLE Create(LPCSTR name, const std::function<KernelObject*()>& make, bool (*isKind)(const KernelObject*));
// The Open call of a named kind: null with ERROR_FILE_NOT_FOUND when nothing has the name.
HANDLE Open(LPCSTR name, bool (*isKind)(const KernelObject*));

}  // namespace NamedObjects
