#include "finance/ventana_cuenta.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/eventos_usuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

VentanaCuenta::VentanaCuenta(QWidget* padre) : QDialog(padre) {}

void VentanaCuenta::poner_filtros_periodo(QGridLayout* filtros)
{
    filtros->addWidget(new QLabel(QStringLiteral("Desde"), this), 0, 2);
    filtros->addWidget(dtpDesde, 0, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Hasta"), this), 1, 2);
    filtros->addWidget(DtpHasta, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Documento:"), this), 0, 4);
    filtros->addWidget(cmbSerie, 0, 5);
    filtros->addWidget(new QLabel(QStringLiteral("Moneda:"), this), 1, 4);
    filtros->addWidget(cmbMoneda, 1, 5);
}

void VentanaCuenta::componer(QLayout* tercero, QLayout* filtros, QLayout* entrada)
{
    auto* abajo = new QHBoxLayout;
    abajo->addLayout(entrada);
    abajo->addWidget(Lista2, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(tercero);
    principal->addLayout(filtros);
    principal->addWidget(Lista, 1);
    principal->addLayout(abajo);
    if (!Barra) {
        Barra = new QStatusBar(this);
        Barra->setObjectName(QStringLiteral("Barra"));
    }
    principal->addWidget(Barra);
}

void VentanaCuenta::conectar_filtros(QCheckBox* solo_bs)
{
    connect(cmdVer, &QPushButton::clicked, this, &VentanaCuenta::listar);
    connect(chkTodos, &QCheckBox::clicked, this, &VentanaCuenta::listar);
    connect(chkAnulados, &QCheckBox::clicked, this, &VentanaCuenta::listar);
    connect(solo_bs, &QCheckBox::clicked, this, [this, solo_bs] {
        if (solo_bs->isChecked())
            chkDolar->setChecked(false);
    });
    connect(chkDolar, &QCheckBox::clicked, this, [this, solo_bs] {
        if (chkDolar->isChecked())
            solo_bs->setChecked(false);
    });
}

void VentanaCuenta::conectar_entrada()
{
    connect(cmdAdd, &QPushButton::clicked, this, &VentanaCuenta::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &VentanaCuenta::eliminar);
    emparejar_listas(cmbCB, cmbidcb);
    conectar_banco_movimiento(this, *this);
}

namespace cuenta {

QString formato(double v)
{
    return formatear_numero(v, empresa().formato_numero);
}

double numero_texto(const QString& t)
{
    double v = 0;
    return leer_numero_regional(t.trimmed(), v) ? v : 0;
}

QString numero_plano(double v)
{
    return QString::number(redondear(v, 10), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QDateEdit* fecha_opcional(QWidget* padre, const char* nombre)
{
    auto* d = control(new CajaFecha(padre), nombre);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(d, kSinFecha);
    d->setCalendarPopup(true);
    return d;
}

QDate fecha_de(const QDateEdit* d)
{
    return d->date() == kSinFecha ? QDate() : d->date();
}

}  // namespace cuenta

}  // namespace morvel
