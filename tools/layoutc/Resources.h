#pragma once

#include "stage/layout/NodeLoader.h"
#include "tools/layoutc/TextTable.h"
#include "tools/layoutc/Theme.h"

namespace layoutc {

/// Everything that one layout may refer to. The functions reject what does not exist.
class Resources {
public:
    virtual ~Resources() = default;

    virtual const pennant::LoaderLibrary& nodeTypes() const = 0;
    virtual const Theme& theme() const = 0;
    virtual const TextTable& texts() const = 0;
    /// In points.
    virtual pennant::Size imageSize(const Attribute& path) = 0;
    virtual void requireFile(const Attribute& path) = 0;
    /// The expanded root element of another layout.
    virtual Element rootOf(const Attribute& layoutPath) = 0;
};

}  // namespace layoutc
