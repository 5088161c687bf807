#include "support/ShellOpen.h"

#include <windows.h>
#include <exdisp.h>
#include <shlobj.h>
#include <shldisp.h>
#include <shellapi.h>

namespace {

// Owns one COM interface pointer.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (m_p)
            m_p->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T* operator->() const { return m_p; }
    T* get() const { return m_p; }
    T** out() { return &m_p; }
    void** outVoid() { return reinterpret_cast<void**>(&m_p); }

private:
    T* m_p = nullptr;
};

// Owns one BSTR.
class Bstr {
public:
    explicit Bstr(const std::string& text)
    {
        int chars = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
        std::wstring wide(chars > 0 ? size_t(chars) : 1, L'\0');
        if (chars > 0)
            MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], chars);
        m_b = SysAllocString(wide.c_str());
    }
    ~Bstr() { SysFreeString(m_b); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return m_b; }

private:
    BSTR m_b;
};

// COM for the calling thread for the length of one request; a thread that
// already runs COM in another model is used as it is.
class ComScope {
public:
    ComScope() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComScope()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT m_result;
};

// The desktop's IShellDispatch2: Explorer's desktop folder view, reached
// through the shell windows list.
bool DesktopShellDispatch(ComRef<IShellDispatch2>& dispatch)
{
    ComRef<IShellWindows> windows;
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                windows.outVoid())))
        return false;
    VARIANT empty;
    VariantInit(&empty);
    long desktopWindow = 0;
    ComRef<IDispatch> desktop;
    if (windows->FindWindowSW(&empty, &empty, SWC_DESKTOP, &desktopWindow, SWFO_NEEDDISPATCH, desktop.out()) !=
            S_OK ||
        !desktop.get())
        return false;
    ComRef<IServiceProvider> services;
    if (FAILED(desktop->QueryInterface(IID_IServiceProvider, services.outVoid())))
        return false;
    ComRef<IShellBrowser> browser;
    if (FAILED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.outVoid())))
        return false;
    ComRef<IShellView> view;
    if (FAILED(browser->QueryActiveShellView(view.out())) || !view.get())
        return false;
    ComRef<IDispatch> background;
    if (FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.outVoid())))
        return false;
    ComRef<IShellFolderViewDual> folderView;
    if (FAILED(background->QueryInterface(IID_IShellFolderViewDual, folderView.outVoid())))
        return false;
    ComRef<IDispatch> application;
    if (FAILED(folderView->get_Application(application.out())) || !application.get())
        return false;
    return SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, dispatch.outVoid()));
}

bool OpenThroughDesktop(const std::string& target, const std::string& parameters)
{
    ComScope com;
    ComRef<IShellDispatch2> shell;
    if (!DesktopShellDispatch(shell))
        return false;
    Bstr file(target), args(parameters), verb("open");
    VARIANT vArgs, vDir, vVerb, vShow;
    VariantInit(&vArgs);
    vArgs.vt = VT_BSTR;
    vArgs.bstrVal = args.get();
    VariantInit(&vDir);
    VariantInit(&vVerb);
    vVerb.vt = VT_BSTR;
    vVerb.bstrVal = verb.get();
    VariantInit(&vShow);
    vShow.vt = VT_I4;
    vShow.lVal = SW_SHOWNORMAL;
    return SUCCEEDED(shell->ShellExecute(file.get(), vArgs, vDir, vVerb, vShow));
}

} // namespace

bool ShellOpenAsUser(const std::string& target, const std::string& parameters)
{
    if (OpenThroughDesktop(target, parameters))
        return true;
    HINSTANCE result = ShellExecuteA(nullptr, "open", target.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                                     nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > 32;
}
