// The regional edition: Vietnamese texts, edition pictures and its own logo position.
#pragma once

#include "app/VantorClientApp.h"

class CKestrinApp : public CVantorClientApp {
public:
    CKestrinApp();
    ~CKestrinApp() override;
    void ApplyEditionOverrides() override;
};
