// How the service reports failures: a failed system call (NTException), a failure of the service or of
// a service-control call (ServiceException), a second service object (ServiceAlreadyExistsException).
#pragma once

#include "port/win32/WinTypes.h"

#include <exception>
#include <ostream>

class NTException : public std::exception {
public:
    NTException() = default;
    explicit NTException(const char* text) : m_text(text) {}
    explicit NTException(DWORD code) : m_code(code) {}
    NTException(const char* text, DWORD code) : m_text(text), m_code(code) {}
    ~NTException() override = default;

    const char* what() const noexcept override { return m_text; }
    virtual DWORD GetErrorCode() const { return m_code; }
    // The text, then " (Error N)" for a nonzero code.
    virtual void Print(std::ostream& out) const;

private:
    // Texts are the names of calls and fixed words: literals that outlive every exception.
    const char* m_text = "NTException";
    DWORD m_code = 0;
};

class ServiceException : public NTException {
public:
    ServiceException() : NTException("ServiceException") {}
    explicit ServiceException(const char* text) : NTException(text) {}
    explicit ServiceException(DWORD code) : NTException("ServiceException", code) {}
    ServiceException(const char* text, DWORD code) : NTException(text, code) {}
    ServiceException(const char* text, DWORD code, DWORD specific) : NTException(text, code), m_specific(specific) {}

    void Print(std::ostream& out) const override;
    virtual DWORD GetServiceSpecificCode() const { return m_specific; }

private:
    DWORD m_specific = 0;
};

class ServiceAlreadyExistsException : public ServiceException {
public:
    ServiceAlreadyExistsException() : ServiceException("ServiceAlreadyExistsException") {}
};
