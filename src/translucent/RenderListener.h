// How a translucent control asks its dialog to show its new look.
#pragma once

class CTranslucentWnd;

class IRenderListener {
public:
    virtual ~IRenderListener() = default;
    // `source` has changed its look.
    virtual void RequestRender(CTranslucentWnd* source) = 0;
};
