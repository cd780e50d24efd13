// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Colour.h"

#include <QtGlobal>

#include <array>

// The 49 keys of a keypad, addressed by their number. An index the keypad does not have fails
// with error 340, as a missing control array element does.
class Keypad
{
public:
    static constexpr qint16 Keys = 49;
    virtual ~Keypad() = default;
    virtual bool fontBold(qint16 index) const = 0;
    virtual void setFontBold(qint16 index, bool bold) = 0;
    virtual qint32 foreColor(qint16 index) const = 0;
    virtual void setForeColor(qint16 index, qint32 color) = 0;
    virtual bool enabled(qint16 index) const = 0;
    virtual void setEnabled(qint16 index, bool enabled) = 0;
};

// A keypad held in memory: the model behind tests and measurements.
class ArrayKeypad : public Keypad
{
public:
    struct Key
    {
        bool bold = false;
        qint32 color = Colour::Black;
        bool enabled = true;
    };

    bool fontBold(qint16 index) const override { return key(index).bold; }
    void setFontBold(qint16 index, bool bold) override { key(index).bold = bold; }
    qint32 foreColor(qint16 index) const override { return key(index).color; }
    void setForeColor(qint16 index, qint32 color) override { key(index).color = color; }
    bool enabled(qint16 index) const override { return key(index).enabled; }
    void setEnabled(qint16 index, bool enabled) override { key(index).enabled = enabled; }

    const Key& key(qint16 index) const
    {
        if (index < 1 || index > Keys)
            missingKey();
        return m_keys[static_cast<std::size_t>(index)];
    }
    Key& key(qint16 index) { return const_cast<Key&>(static_cast<const ArrayKeypad*>(this)->key(index)); }

private:
    [[noreturn]] static void missingKey();
    std::array<Key, Keys + 1> m_keys{};
};
