#pragma once
// Errors the user sees: the message is a finished Czech sentence in UTF-8.

#include <stdexcept>
#include <string>

namespace tabulon {

class Chyba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file could not be opened, read, created or written.
class ChybaSouboru : public Chyba {
public:
    using Chyba::Chyba;
};

/// The user cancelled a long operation through its progress callback.
class Preruseno : public Chyba {
public:
    Preruseno() : Chyba("Operace byla přerušena.") {}
};

} // namespace tabulon
