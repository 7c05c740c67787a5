#pragma once

#include "conga/UI/CongaLayout.h"
#include "conga/vintage/CongaVintageScene.h"

#include <QPointer>

class CongaVintageBaza;

// The table area of the vintage forms: the Conga table area with the table backdrop shown behind
// the whole table frame.
class CongaVintageLayout : public CongaLayout {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_MESA_REDONDA{88, 90};
    static constexpr double ESCALA_MESA_REDONDA = 1.1;
    static constexpr double Y_MASCARA = -105;

    explicit CongaVintageLayout(platform::View* parent = nullptr);

    CongaVintageBaza* congaVintageBaza() const;
    CongaVintageScene* congaGameVintageDelegate() const { return congaGameVintageDelegate_; }
    void setCongaGameVintageDelegate(CongaVintageScene* escena) { congaGameVintageDelegate_ = escena; }

    void componenteCreado() override;

private:
    QPointer<CongaVintageScene> congaGameVintageDelegate_;
};
