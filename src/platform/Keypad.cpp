#include "platform/Keypad.h"

#include "platform/RuntimeError.h"

const ArrayKeypad::Key& ArrayKeypad::key(qint16 index) const
{
    if (index < 1 || index > Keys)
        throw RuntimeError(Err::ControlArrayElementMissing);
    return m_keys[static_cast<std::size_t>(index)];
}

ArrayKeypad::Key& ArrayKeypad::key(qint16 index)
{
    return const_cast<Key&>(static_cast<const ArrayKeypad*>(this)->key(index));
}
