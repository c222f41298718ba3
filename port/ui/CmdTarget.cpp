/*
 * Finds the handler of a command or message by walking the chained static tables from the object's
 * own map up through its bases', so the first match wins and a derived entry hides a base one.
 * CCmdUI::DoUpdate sends its question through the same OnCmdMsg as a command, so an override that
 * extends the route serves both.
 */
#include "port/ui/CmdTarget.h"

#include <map>
#include <mutex>
#include <string>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root of the chain: nothing before the end marker, and a null base pointer that stops the
    // walks below.
    static const AFX_MSGMAP_ENTRY entries[] = {{AfxSig::end, 0, 0, nullptr, {.command = nullptr}}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    return DispatchCmdMsg(id, code, ui, probe);
}

BOOL CCmdTarget::DispatchCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->sig != AfxSig::end; ++e) {
            // Both ends belong to the range. Message entries keep their number in nID too, so a
            // match here still needs the signature tests that follow.
            if (id < e->nID || id > e->nLastID)
                continue;
            if (code == CN_UPDATE_COMMAND_UI) {
                if (e->sig == AfxSig::updateUI || e->sig == AfxSig::updateUIRange) {
                    if (!probe)
                        (this->*e->pfn.update)(ui);
                    return TRUE;
                }
                continue;
            }
            if (e->sig == AfxSig::command) {
                if (!probe)
                    (this->*e->pfn.command)();
                return TRUE;
            }
            if (e->sig == AfxSig::commandRange) {
                if (!probe)
                    (this->*e->pfn.range)(id);
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->sig != AfxSig::end; ++e) {
            const bool fixed = e->sig == AfxSig::message && e->nID == message;
            // Read through the pointer at each dispatch, because the variable gets its number at
            // run time, after the table was laid out.
            if (fixed || (e->sig == AfxSig::registered && *e->pRegisteredMessage == message)) {
                result = (this->*e->pfn.registered)(wParam, lParam);
                return TRUE;
            }
        }
    }
    return FALSE;
}

void CCmdUI::DoUpdate(CCmdTarget* target)
{
    m_bEnableChanged = FALSE;
    if (target == nullptr) {
        Enable(FALSE);
        return;
    }
    target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // An update handler that sets only the check or text leaves the flag clear, so the probe still
    // decides whether the command is enabled.
    if (!m_bEnableChanged)
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, true));
}

UINT RegisterWindowMessage(LPCTSTR name)
{
    static std::mutex lock;
    // The size is read before the insertion: the first name gets 0xC000, the second 0xC001. A
    // known name leaves the map unchanged and gives its old number; null counts as the empty name.
    static std::map<std::string, UINT> numbers;
    std::lock_guard<std::mutex> guard(lock);
    // Registered messages live above the fixed ones, as at home.
    auto [it, added] = numbers.emplace(name != nullptr ? name : "", 0xC000u + static_cast<UINT>(numbers.size()));
    return it->second;
}
