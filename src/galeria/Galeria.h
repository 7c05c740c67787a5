#pragma once

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <memory>

namespace platform {
class TextField;
class View;
} // namespace platform

// One sheet with every control of the toolkit in each of its states and one window of each
// type, so that the look can be checked at a glance (`cardclient --gallery out.png`). The
// samples are laid out in sections of captioned cells, flowing left to right.
class Galeria {
public:
    static constexpr double ANCHO = 1600;
    // Time for the language file to load and the hover glows to take their first step.
    static constexpr int PREPARACION_MS = 300;

    // Builds the sheet; needs the scheduler and the asset library, and the language service
    // for the texts.
    Galeria();
    ~Galeria();

    platform::View* hoja() const { return hoja_.get(); }
    // The sheet as an image (the samples as they are at this moment), at a device pixel ratio.
    QImage renderizar(qreal dpr = 1.0);
    bool guardar(const QString& archivo, qreal dpr = 1.0);

    // Building the sheet: a section title, then cells. A cell holds one sample centred in an
    // area of the given size, with a caption under it; on a felt background or the dark sheet.
    void seccion(const QString& titulo);
    enum class Centrado { Todo, Propio }; // on the whole sample, or on its own drawing only
    platform::View* celda(const QString& nombre, const QString& rotulo, platform::View* muestra,
                          const QSizeF& area, bool felpa = true, Centrado centrado = Centrado::Todo);
    // Where a cell's area is on the sheet (empty for an unknown name), and its sample.
    QRectF rectCelda(const QString& nombre) const { return celdas_.value(nombre); }
    QStringList nombresCeldas() const { return orden_; }
    platform::View* muestra(const QString& nombre) const { return muestras_.value(nombre); }

    // The --gallery mode of the executable: packaged language texts, the sheet, a PNG at the
    // screen's device pixel ratio, exit.
    static int ejecutar(const QString& archivo);

private:
    void cerrarFila();
    void ajustarHoja();

    std::unique_ptr<platform::View> hoja_;
    QHash<QString, QRectF> celdas_;
    QHash<QString, platform::View*> muestras_;
    QStringList orden_;
    double x_ = 0;
    double y_ = 0;
    double altoFila_ = 0;
};
