#include "layvex/framework/FieldTable.h"

bool AddFields(Layvex& map, std::span<const FieldRow> rows)
{
    // A field laid out never moves the ones before it, so the rows are laid out in one pass once all
    // are added, as if each had been laid out as it came. Not in build mode: there laying out a
    // template spreads its new storage over the fields after it.
    const bool onePass = !(map.GetFlags() & LVX_BUILD_MODE);
    bool ok = true;
    for (const FieldRow& row : rows) {
        if (onePass)
            ok &= map.AppendField(row.id, row.name, row.type, row.bytes, row.align) != nullptr;
        else
            ok &= map.AddField(row.id, row.name, row.type, row.bytes, row.align, nullptr);
        if (row.shown != Shown::no)
            map.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
    }
    if (onePass && !rows.empty())
        map.ComputeFields();
    return ok;
}

bool AddControlledField(Layvex& map, const FieldRow& row, const RowControls& controls)
{
    // In build mode a control takes its value from the layout before it, and the controls act on the
    // first field of the id: there, and where an earlier field has the id, they are set one by one.
    if ((map.GetFlags() & LVX_BUILD_MODE) || map.GetField(row.id)) {
        const bool ok = AddFields(map, {&row, 1});
        if (controls.offset)
            map.OffsetControl(row.id, controls.offset, controls.offsetBase);
        if (controls.size)
            map.SizeControl(row.id, controls.size);
        if (controls.elements)
            map.ElementControl(row.id, controls.elements);
        return ok;
    }
    // Each control set on a laid-out field lays it out again; a field laid out with all of them
    // comes out as after the last.
    DataField* field = map.AppendField(row.id, row.name, row.type, row.bytes, row.align);
    if (!field)
        return false;
    if (row.shown != Shown::no)
        map.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
    const auto control = [&map](WORD id) {
        return id ? map.GetField(id) : nullptr;
    };
    map.SetControls(
        field, control(controls.offset), controls.offsetBase, control(controls.size), control(controls.elements));
    map.ComputeFields();
    return true;
}

void AddLines(Layvex& map, std::span<const LineRow> rows)
{
    for (const LineRow& row : rows)
        map.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
}

void AddTags(Layvex& map, std::span<const LineRow> rows)
{
    for (const LineRow& row : rows)
        map.atag(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
}
