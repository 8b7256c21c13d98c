/*
 * Sums the milliseconds spent in traced scopes under their names: a `Scope` notes the time when
 * made and adds the difference when destroyed.
 */
#pragma once
#include <chrono>
#include <map>
#include <string>
namespace pennant::tmp {
inline std::map<std::string, double>& marks() { static std::map<std::string, double> m; return m; }
struct Scope {
    const char* name;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    explicit Scope(const char* n) : name(n) {}
    ~Scope() { marks()[name] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); }
};
}
#define TMP_CAT2(a, b) a##b
/* The extra step lets `__LINE__` expand before it is pasted into the variable's name. */
#define TMP_CAT(a, b) TMP_CAT2(a, b)
#define TMP_TRACE(n) ::pennant::tmp::Scope TMP_CAT(tmpTrace, __LINE__)(n)
