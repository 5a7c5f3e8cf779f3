/*
 * Loads a library at run time and looks up functions in it by name.
 */
#include "runtime/io/SharedLibrary.h"

#include <dlfcn.h>

namespace runtime::io {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = why ? why : "cannot load " + soname_;
    }
}

void* SharedLibrary::address(const char* name) {
    // Returning early keeps the load failure in error_ instead of replacing it.
    if (!handle_) return nullptr;
    ::dlerror();
    void* found = ::dlsym(handle_, name);
    if (!found) error_ = soname_ + " has no " + name;
    return found;
}

}  // namespace runtime::io
