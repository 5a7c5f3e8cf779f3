#pragma once

#include <string>

namespace runtime::io {

// A shared library loaded when a feature first needs it instead of when the
// program starts, so that a run that never uses the feature (no web picture
// fetched, no packaged vector art drawn) never pays for loading it and all
// it depends on. Once loaded it stays for the rest of the process: such
// libraries keep threads and exit handlers of their own.
class SharedLibrary {
public:
    // Loads the library of that file name (its soname, e.g. "libz.so.1").
    explicit SharedLibrary(const char* soname);

    bool loaded() const { return handle_ != nullptr; }
    // Why loading or the last bind failed.
    const std::string& error() const { return error_; }

    // Points `function` at the library's function of that name; false, with
    // error() naming it, when the library or the function is missing.
    template <class Function>
    bool bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(address(name));
        return function != nullptr;
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string soname_;
    std::string error_;
};

}  // namespace runtime::io
