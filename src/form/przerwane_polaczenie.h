#ifndef WYLICZAK_PRZERWANE_POLACZENIE_H
#define WYLICZAK_PRZERWANE_POLACZENIE_H

#include <QObject>

// Drops one connection of a signal to a slot for as long as it lives and
// makes it again when it goes, so the values a slot writes into the fields
// it watches do not run it again. The connection itself is dropped, not the
// sender's signals: the field's other connections stay live.
template <typename Nadawca, typename Sygnal, typename Odbiorca, typename Slot>
class PrzerwanePolaczenie
{
public:
    PrzerwanePolaczenie(Nadawca *nadawca_, Sygnal sygnal_, Odbiorca *odbiorca_, Slot slot_)
        : nadawca(nadawca_), sygnal(sygnal_), odbiorca(odbiorca_), slot(slot_)
    {
        QObject::disconnect(nadawca, sygnal, odbiorca, slot);
    }
    ~PrzerwanePolaczenie() { QObject::connect(nadawca, sygnal, odbiorca, slot); }
    PrzerwanePolaczenie(const PrzerwanePolaczenie &) = delete;
    PrzerwanePolaczenie &operator=(const PrzerwanePolaczenie &) = delete;

private:
    Nadawca *nadawca;
    Sygnal sygnal;
    Odbiorca *odbiorca;
    Slot slot;
};

#endif
