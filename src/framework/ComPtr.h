// Owning holder of one COM interface reference.
#pragma once

#include <objbase.h>

#include <utility>

template <class T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : m_ptr(other.m_ptr) { AddRef(); }
    ComPtr(ComPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }
    ~ComPtr() { Reset(); }

    // Takes over a reference the caller already owns.
    static ComPtr Adopt(T* ptr)
    {
        ComPtr result;
        result.m_ptr = ptr;
        return result;
    }
    // Adds a reference of its own.
    static ComPtr Share(T* ptr)
    {
        ComPtr result = Adopt(ptr);
        result.AddRef();
        return result;
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    // For out-parameters: releases what is held and hands out the slot.
    T** Put()
    {
        Reset();
        return &m_ptr;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    T* Detach() { return std::exchange(m_ptr, nullptr); }
    void Reset()
    {
        if (T* ptr = std::exchange(m_ptr, nullptr)) {
            ptr->Release();
        }
    }
    template <class U> HRESULT As(ComPtr<U>& out) const
    {
        return m_ptr == nullptr ? E_POINTER : m_ptr->QueryInterface(__uuidof(U), out.PutVoid());
    }

private:
    void AddRef()
    {
        if (m_ptr != nullptr) {
            m_ptr->AddRef();
        }
    }
    T* m_ptr = nullptr;
};
