/*
 * Serves arguments from either a list of strings or one text with start offsets; the first call
 * that needs the whole list builds it from the views, and later reads use that list.
 */
#include "ComunicacionLogicaServidor/ArgumentosRecibidos.h"

#include <QDebug>

ArgumentosRecibidos::ArgumentosRecibidos(QStringList lista) : lista_(std::move(lista)) {}

ArgumentosRecibidos::ArgumentosRecibidos(QString texto, QList<qsizetype> inicios)
    : texto_(std::move(texto)), inicios_(std::move(inicios))
{
}

QStringView ArgumentosRecibidos::vista(qsizetype i) const
{
    if (i < 0 || i >= size())
        return {};
    if (lista_)
        return lista_->at(i);
    // The 1 leaves out the separator: with text "a,bc" and starts {0, 2, 5}, argument 1 is
    // sliced(2, 2), "bc".
    return QStringView(texto_).sliced(inicios_[i], inicios_[i + 1] - 1 - inicios_[i]);
}

QString ArgumentosRecibidos::at(qsizetype i) const
{
    if (lista_)
        return i >= 0 && i < lista_->size() ? lista_->at(i) : QString();
    return vista(i).toString();
}

QStringList ArgumentosRecibidos::mid(qsizetype desde, qsizetype n) const
{
    return lista().mid(desde, n);
}

const QStringList& ArgumentosRecibidos::lista() const
{
    if (!lista_) {
        QStringList l;
        l.reserve(size());
        for (qsizetype i = 0, n = size(); i < n; ++i)
            l.append(vista(i).toString());
        // Set only once full, because size() and vista() read from lista_ as soon as it holds a
        // value.
        lista_ = std::move(l);
    }
    return *lista_;
}

QDebug operator<<(QDebug d, const ArgumentosRecibidos& a)
{
    return d << a.lista();
}
