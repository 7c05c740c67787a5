#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class QDebug;

// The argument texts of one server message, in wire order. A message from the link keeps its text
// once and where each argument lies in it: a long list (thousands of players) costs no string per
// argument, only for those a handler asks for (at, value), and numbers are read from their place
// (vista). A handler that wants the whole list as strings gets it made once (lista, or wherever a
// QStringList is expected).
class ArgumentosRecibidos {
public:
    ArgumentosRecibidos() = default;
    ArgumentosRecibidos(QStringList lista); // NOLINT: a list of texts is a list of arguments
    ArgumentosRecibidos(std::initializer_list<QString> lista) : ArgumentosRecibidos(QStringList(lista)) {}
    // The arguments of `texto` that begin at each of `inicios` and end one character before the
    // next one begins; the last entry of `inicios` is one past the text's end.
    ArgumentosRecibidos(QString texto, QList<qsizetype> inicios);

    qsizetype size() const { return lista_ ? lista_->size() : qMax<qsizetype>(0, inicios_.size() - 1); }
    qsizetype count() const { return size(); }
    qsizetype length() const { return size(); }
    bool isEmpty() const { return size() == 0; }

    // The argument at i, without making a string; empty out of range.
    QStringView vista(qsizetype i) const;
    // The argument at i as a string of its own; empty out of range.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString value(qsizetype i, const QString& otro = {}) const { return i >= 0 && i < size() ? at(i) : otro; }
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }
    QStringList mid(qsizetype desde, qsizetype n = -1) const;
    QString join(QStringView separador) const { return lista().join(separador); }
    QString join(QChar separador) const { return lista().join(separador); }

    // Every argument as a string, made on the first call.
    const QStringList& lista() const;
    operator const QStringList&() const { return lista(); } // NOLINT: where a list is expected
    QStringList::const_iterator begin() const { return lista().cbegin(); }
    QStringList::const_iterator end() const { return lista().cend(); }

    friend bool operator==(const ArgumentosRecibidos& a, const QStringList& b) { return a.lista() == b; }
    friend bool operator==(const ArgumentosRecibidos& a, const ArgumentosRecibidos& b)
    {
        return a.lista() == b.lista();
    }

private:
    QString texto_;
    QList<qsizetype> inicios_;
    // The list of strings, given or made from the text.
    mutable std::optional<QStringList> lista_;
};

QDebug operator<<(QDebug d, const ArgumentosRecibidos& a);
