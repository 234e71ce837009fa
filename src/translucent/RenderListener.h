// How a translucent control asks its dialog to compose and present the window's surface again.
#pragma once

class CTranslucentWnd;

class IRenderListener {
public:
    virtual ~IRenderListener() = default;
    // `source` has changed its look.
    virtual void RequestRender(CTranslucentWnd* source) = 0;
};
