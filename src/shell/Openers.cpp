#include "shell/Openers.h"

#include "base/Singleton.h"

namespace pennant {

Openers& openers() {
    return *MySingleton<Openers>::GetInstance();
}

}  // namespace pennant
