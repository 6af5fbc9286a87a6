// For Qt containers: creates a control by class id and places it in a parent
// widget.
#pragma once

#include <QWidget>

#include "platform/ComLibrary.h"

namespace kw::com {

struct HostedControl {
    ComPtr<IUnknown> object;  // releasing the last reference destroys the control
    QWidget* widget = nullptr;
};

// Resolves clsid through the registration records in store, loads its
// library, creates the control and gives it parent. Throws ComError when the
// class is not registered, cannot be created or is not a control.
inline HostedControl createControl(const Guid& clsid, QWidget* parent,
                                   const SettingsStore& store) {
    HostedControl c;
    c.object = createInstance(store, clsid, IID_IUnknown);
    auto control = c.object.as<IWidgetControl>(IID_IWidgetControl);
    void* widget = nullptr;
    if (!control || FAILED(control->SetParentWidget(parent)) ||
        FAILED(control->GetWidget(&widget)) || !widget)
        throw ComError(E_NOINTERFACE, "Class " + clsid.toString() + " is not a control");
    c.widget = static_cast<QWidget*>(widget);
    return c;
}

}  // namespace kw::com
