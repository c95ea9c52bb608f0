#include "finance/frm_cheque.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace morvel {

namespace {

struct FilaCheque {
    const char* etiqueta;
    const char* caja_x;
    const char* caja_y;  // nullptr: one box (the spacing of the lines)
    const char* columna; // the pair's columns are columna + "_x" / "_y" (or the one column)
};

const FilaCheque kBasicos[] = {
    {"Monto:", "txtmontox", "txtmontoy", "pos_monto_ch"},
    {"Beneficiario:", "txtbenex", "txtbeney", "pos_benef_ch"},
    {"Monto en Letras:", "txtmontolx", "txtmontoly", "pos_monto_ch_lt"},
    {"Día Mes:", "txtdiamesx", "txtdiamesy", "pos_dia_mes_ch"},
    {"Año:", "txtañox", "txtañoy", "pos_ano_ch"},
    {"Lugar:", "txtlugarx", "txtlugary", "pos_lugar_ch"},
    {"Nro. Cheque:", "txtnrochx", "txtnrochy", "pos_numero_ch"},
    {"Banco:", "txtbancochx", "txtbancochy", "pos_banco_ch"},
    {"Comprobante:", "txtcompchx", "txtcompchy", "pos_comp_ch"},
    {"Nombre Empresa:", "txtEmpx", "txtEmpy", "pos_cta_emp"},
    {"Endosable:", "txtEndx", "txtEndy", "pos_cta_end"},
    {"Concepto:", "txtConceptoX", "txtConceptoY", "pos_concepto"},
    {"Impreso por:", "txtImpX", "txtImpY", "pos_impreso"},
    {"Entidad Bancaria:", "txtEntX", "txtEntY", "pos_entidad"},
    {"Nro. Cuenta :", "txtNroCtaX", "txtNroCtaY", "pos_nro_cta"},
    {"Pagado a:", "txtPagX", "txtPagY", "pos_pagado"},
    {"Fecha Egreso:", "txtFecX", "txtFecY", "pos_fecha"},
};
const FilaCheque kDetalles[] = {
    {"Cta. Contable:", "txtCtax", "txtCtay", "pos_cta_ch"},
    {"Descripción:", "txtdescripx", "txtdescripy", "pos_descrip_ch"},
    {"Monto:", "txtmontodx", "txtmontody", "pos_descrip_monto_ch"},
    {"Total Importe:", "txttotalix", "txttotaliy", "pos_total_importe_ch"},
    {"Espacio en Líneas:", "txtlineas", nullptr, "pos_lineas"},
};

QString col_x(const FilaCheque& f) { return f.caja_y ? QLatin1String(f.columna) + QStringLiteral("_x") : QLatin1String(f.columna); }
QString col_y(const FilaCheque& f) { return QLatin1String(f.columna) + QStringLiteral("_y"); }

}  // namespace

const QStringList& columnas_formato_cheque()
{
    static const QStringList lista = [] {
        QStringList l;
        for (const FilaCheque& f : kBasicos)
            l << col_x(f) << col_y(f);
        for (const FilaCheque& f : kDetalles) {
            l << col_x(f);
            if (f.caja_y)
                l << col_y(f);
        }
        return l;
    }();
    return lista;
}

std::optional<FormatoCheque> leer_formato_cheque(Conexion& c, const QString& codigo)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM cuentas_bancarias WHERE codigo = ?"), {codigo});
    if (rs.eof())
        return std::nullopt;
    FormatoCheque f;
    // each column on its own: one that cannot be read is told and the others still load
    for (const QString& col : columnas_formato_cheque()) {
        try {
            f.posiciones[col] = rs.doble(col);
        } catch (const ErrorBD& e) {
            f.errores << e.mensaje();
        }
    }
    for (const auto& [col, destino] : {std::pair{QStringLiteral("lineas"), &f.lineas}, std::pair{QStringLiteral("debe_haber"), &f.debe_haber},
                                       std::pair{QStringLiteral("proveedor"), &f.proveedor}}) {
        try {
            *destino = rs.entero(col) != 0;
            f.leidos.insert(col);
        } catch (const ErrorBD& e) {
            f.errores << e.mensaje();
        }
    }
    return f;
}

void guardar_formato_cheque(Conexion& c, const QString& codigo, const FormatoCheque& f)
{
    QStringList asignaciones;
    QVariantList valores;
    for (const QString& col : columnas_formato_cheque()) {
        asignaciones << col + QStringLiteral(" = ?");
        valores << (col == QLatin1String("pos_lineas") ? QVariant(qRound(f.posiciones.value(col))) : QVariant(f.posiciones.value(col)));
    }
    const int verdadero = sesion().dialecto_verdadero;
    asignaciones << QStringLiteral("lineas = ?") << QStringLiteral("debe_haber = ?") << QStringLiteral("proveedor = ?");
    valores << (f.lineas ? verdadero : 0) << (f.debe_haber ? verdadero : 0) << (f.proveedor ? verdadero : 0) << codigo;
    c.ejecutar(QStringLiteral("UPDATE cuentas_bancarias SET %1 WHERE codigo = ?").arg(asignaciones.join(QStringLiteral(", "))), valores);
}

QMap<QString, double> formato_cheque_predeterminado(int cual)
{
    struct Par {
        const char* columna;
        double media_x, media_y, carta_x, carta_y;
    };
    static const Par kPares[] = {
        {"pos_monto_ch", 140, 27, 145, 10},     {"pos_benef_ch", 40, 41, 35, 23},     {"pos_monto_ch_lt", 40, 46, 35, 30},
        {"pos_dia_mes_ch", 40, 58, 60, 42},     {"pos_ano_ch", 73, 58, 90, 42},       {"pos_lugar_ch", 20, 58, 20, 42},
        {"pos_numero_ch", 32, 159, 32, 117},    {"pos_banco_ch", 62, 159, 75, 117},   {"pos_comp_ch", 155, 103, 155, 117},
        {"pos_cta_emp", 0, 0, 25, 110},         {"pos_cta_end", 0, 0, 76, 65},        {"pos_concepto", 0, 0, 25, 130},
        {"pos_impreso", 0, 0, 0, 0},            {"pos_cta_ch", 20, 110, 20, 159},     {"pos_descrip_ch", 40, 110, 40, 159},
        {"pos_descrip_monto_ch", 170, 110, 155, 159}, {"pos_total_importe_ch", 155, 150, 175, 200},
    };
    QMap<QString, double> m;
    for (const Par& p : kPares) {
        m[QLatin1String(p.columna) + QStringLiteral("_x")] = cual == 1 ? p.media_x : p.carta_x;
        m[QLatin1String(p.columna) + QStringLiteral("_y")] = cual == 1 ? p.media_y : p.carta_y;
    }
    m[QStringLiteral("pos_lineas")] = 5;
    return m;
}

FrmCheque::FrmCheque(QWidget* padre) : QDialog(padre), cuenta_(traspaso().banco_cuenta)
{
    setObjectName(QStringLiteral("FrmCheque"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("Tag", QStringLiteral("Movimientos"));
    setWindowTitle(QStringLiteral("Configuración de Cheques"));
    cmbPred = control<QComboBox>(this, QStringLiteral("cmbPred"));
    cmbPred->addItems({QStringLiteral("Formatos Predeterminados"), QStringLiteral("Media Carta"), QStringLiteral("Carta"), QStringLiteral("Actual")});
    cmdBanco = boton_nombre(this, QStringLiteral("cmdBanco"), QStringLiteral("..."));
    auto marco = [this](const QString& nombre, const QString& titulo, const FilaCheque* filas, int n) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(nombre);
        auto* r = new QGridLayout(g);
        r->addWidget(new QLabel(QStringLiteral("Col"), g), 0, 1);
        r->addWidget(new QLabel(QStringLiteral("Fila"), g), 0, 2);
        for (int i = 0; i < n; ++i) {
            const FilaCheque& f = filas[i];
            r->addWidget(new QLabel(QString::fromUtf8(f.etiqueta), g), i + 1, 0);
            auto* x = control<QLineEdit>(g, QString::fromUtf8(f.caja_x));
            campos[col_x(f)] = x;
            r->addWidget(x, i + 1, 1);
            if (f.caja_y) {
                auto* y = control<QLineEdit>(g, QString::fromUtf8(f.caja_y));
                campos[col_y(f)] = y;
                r->addWidget(y, i + 1, 2);
            }
        }
        return g;
    };
    QGroupBox* f1 = marco(QStringLiteral("Frame1"), QStringLiteral("Datos Básicos del Cheque"), kBasicos, int(std::size(kBasicos)));
    QGroupBox* f2 = marco(QStringLiteral("Frame2"), QStringLiteral("Detalles del Cheque"), kDetalles, int(std::size(kDetalles)));
    for (const char* c : {"pos_entidad_x", "pos_entidad_y", "pos_nro_cta_x", "pos_nro_cta_y", "pos_fecha_x", "pos_fecha_y"})
        campos[QLatin1String(c)]->setText(QStringLiteral("0"));
    chkLineas = control<QCheckBox>(this, QStringLiteral("chkLineas"));
    chkLineas->setText(QStringLiteral("Líneas"));
    chkDH = control<QCheckBox>(this, QStringLiteral("chkDH"));
    chkDH->setText(QStringLiteral("Debe y Haber"));
    chkCodigo = control<QCheckBox>(this, QStringLiteral("chkCodigo"));
    chkCodigo->setText(QStringLiteral("Incluir Código Proveedor"));
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbPred);
    arriba->addWidget(cmdBanco);
    arriba->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(f2);
    derecha->addWidget(chkLineas);
    derecha->addWidget(chkDH);
    derecha->addWidget(chkCodigo);
    derecha->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    derecha->addLayout(botones);
    auto* medio = new QHBoxLayout;
    medio->addWidget(f1);
    medio->addLayout(derecha);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addLayout(medio);

    connect(cmbPred, &QComboBox::activated, this, [this](int i) {
        if (i == 1 || i == 2) {
            const QMap<QString, double> m = formato_cheque_predeterminado(i);
            for (auto it = m.begin(); it != m.end(); ++it)
                campos[it.key()]->setText(QString::number(it.value()));
        } else if (i == 3) {
            cargar_formato_cheque(cuenta_);
        }
    });
    connect(cmdBanco, &QPushButton::clicked, this, &FrmCheque::tomar_de_otra_cuenta);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCheque::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);

    aplicar_estilo_formulario(this);
    cmbPred->setCurrentIndex(0);
    // this form's rows carry a second blank after the action word
    registrar_auditoria(QStringLiteral("Entró  ") + windowTitle(), this);
    cerrar_recordsets_formulario();
    setWindowTitle(windowTitle() + QStringLiteral(" cuenta ") + cuenta_);
    cargar_formato_cheque(cuenta_);
}

void FrmCheque::cargar_formato_cheque(const QString& codigo)
{
    if (cuenta_.isEmpty())
        return;
    std::optional<FormatoCheque> f;
    try {
        f = leer_formato_cheque(conexion(), codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!f)
        return;
    for (auto it = f->posiciones.begin(); it != f->posiciones.end(); ++it)
        campos[it.key()]->setText(QString::number(it.value()));
    if (f->leidos.contains(QStringLiteral("lineas")))
        chkLineas->setChecked(f->lineas);
    if (f->leidos.contains(QStringLiteral("debe_haber")))
        chkDH->setChecked(f->debe_haber);
    if (f->leidos.contains(QStringLiteral("proveedor")))
        chkCodigo->setChecked(f->proveedor);
    for (const QString& error : f->errores)
        mostrar_advertencia(QString(), error);
}

void FrmCheque::tomar_de_otra_cuenta()
{
    const std::optional<QString> codigo = ui().entrada(QStringLiteral("Cuentas bancarias"), QStringLiteral("Seleccione la cuenta del banco"), QString());
    if (!codigo || codigo->isEmpty())
        return;
    cargar_formato_cheque(*codigo);
}

void FrmCheque::guardar()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    static const QRegularExpression kNumero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    FormatoCheque f;
    for (const QString& col : columnas_formato_cheque()) {
        const QString texto = campos[col]->text().trimmed();
        if (!kNumero.match(texto).hasMatch()) {
            mostrar_advertencia(QString(), QStringLiteral("El valor \"%1\" no es un número").arg(texto));
            return;
        }
        f.posiciones[col] = texto.toDouble();
    }
    f.lineas = chkLineas->isChecked();
    f.debe_haber = chkDH->isChecked();
    f.proveedor = chkCodigo->isChecked();
    try {
        guardar_formato_cheque(conexion(), cuenta_, f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Modificó  ") + windowTitle(), this);
    close();
}

void FrmCheque::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
