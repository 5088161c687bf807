#include "ui/CWindowTimers.h"

void CWindowTimers::StartTimer(int id, uint32_t elapseMs)
{
    if (m_window)
        SetTimer(m_window, UINT_PTR(id), elapseMs, nullptr);
}

void CWindowTimers::StopTimer(int id)
{
    if (m_window)
        KillTimer(m_window, UINT_PTR(id));
}
