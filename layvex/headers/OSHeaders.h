// The operating-system error-log headers in which platform error frames reach the system: the common
// event header, the old extended header, the NRV header and the UNIX header. Each lays out its header
// and hands its body to BuildPlatformFrame.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_NTCEH : public Layvex {
    LAYVEX_MAP(MAP_NTCEH)

protected:
    // Keeps "Header Length" in step with the size changes of the header's own fields.
    bool PostSizeChg(DataField* field, LONGLONG delta) override;

private:
    bool AddTlvItems();
};

class MAP_NTXHdr : public Layvex {
public:
    MAP_NTXHdr(BYTE* data, DWORD length);
    MAP_NTXHdr(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

class MAP_NRVHdr : public Layvex {
public:
    MAP_NRVHdr(BYTE* data, DWORD length);
    MAP_NRVHdr(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

class MAP_UNIXHdr : public Layvex {
public:
    MAP_UNIXHdr(BYTE* data, DWORD length);
    MAP_UNIXHdr(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};
