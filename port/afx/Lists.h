// The class library's ready-made lists: of strings, of untyped pointers and of object pointers.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/List.h"

class CObject;

class CStringList : public CList<CString, const CString&> {
public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
};

class CPtrList : public CList<void*, void*> {
public:
    explicit CPtrList(int nBlockSize = 10) : CList(nBlockSize) {}
};

// Holds the pointers only; whoever fills it owns the objects.
class CObList : public CList<CObject*, CObject*> {
public:
    explicit CObList(int nBlockSize = 10) : CList(nBlockSize) {}
};
