// A numeric locale that writes "12,5", as the toolkit sets on a Brazilian
// workstation: for the tests that prove the program's own number texts do
// not follow it. Built with localedef into a temporary folder when the
// machine has no such locale installed.
#pragma once

namespace nuvra::test {

// Switches LC_NUMERIC to a comma locale for its lifetime; active() is false
// when none could be had (the caller skips).
class CommaNumericLocale {
public:
    CommaNumericLocale();
    ~CommaNumericLocale();
    CommaNumericLocale(const CommaNumericLocale&) = delete;
    CommaNumericLocale& operator=(const CommaNumericLocale&) = delete;

    bool active() const { return m_active; }

private:
    bool m_active = false;
};

}  // namespace nuvra::test
