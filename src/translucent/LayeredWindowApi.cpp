/*
 * Resolves both presentation functions once, through function-local statics; a name the module
 * lacks leaves that pointer null.
 */
#include "translucent/LayeredWindowApi.h"

#include "framework/LoadedLibrary.h"

const LayeredWindowApi& LayeredWindows()
{
    static const LoadedLibrary user32(L"User32.DLL");
    static const LayeredWindowApi api{user32.Proc<UpdateLayeredWindowFn>("UpdateLayeredWindow"),
                                      user32.Proc<UpdateLayeredWindowIndirectFn>("UpdateLayeredWindowIndirect")};
    return api;
}
