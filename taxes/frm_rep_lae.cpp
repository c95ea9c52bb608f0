#include "taxes/frm_rep_lae.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/libros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/caja_numero.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "taxes/declaracion_lae.h"
#include "taxes/tasas_igtf.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace morvel {

namespace {

constexpr int kColumnas = 15;
constexpr int kPrimeraFila = 8;
const QColor kPlata(192, 192, 192);
const QColor kLuz3D(227, 227, 227);
const QColor kBordeInactivo(212, 208, 200);

VarianteReporte variante_rep_lae() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepLae");
    v.titulo = nombre_propio(QStringLiteral("DECLARACION IMPUESTOS MUNICIPALES IMPUESTO A LAS ACTIVIDADES ECONÓMICAS"));
    v.modulo = QStringLiteral("Impuestos");
    v.auditoria_entrada = true;
    return v;
}

void celda_formula(Hoja& h, int columna, int fila, const QString& formula, bool negrita = false) {
    h.escribir_formula(columna, fila, formula);
    h.modificar_estilo(columna, fila, [negrita](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.tamano = 9;
        e.negrita = negrita;
        e.bloqueada = true;
        e.alineacion_v = AlineacionV::Centro;
    });
}

}  // namespace

FrmRepLae::FrmRepLae(QWidget* padre) : MarcoReporte(variante_rep_lae(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbMes = new QComboBox(this);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    cmbMes->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"),
                      QStringLiteral("Abril"), QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"),
                      QStringLiteral("Agosto"), QStringLiteral("Septiembre"), QStringLiteral("Octubre"),
                      QStringLiteral("Noviembre"), QStringLiteral("Diciembre")});
    cmbAnio = new QComboBox(this);
    cmbAnio->setObjectName(QStringLiteral("cmbAnio"));
    cmbAnio->setEditable(true);
    txtUt = new QLineEdit(QStringLiteral("177"), this);
    limitar_digitos(txtUt, QStringLiteral("UT"));
    txtUt->setObjectName(QStringLiteral("txtUt"));
    txtUt->setAlignment(Qt::AlignRight);
    lblFecha = new QLabel(this);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    cmdRec = new QPushButton(QStringLiteral("Re-Calcular"), this);
    cmdRec->setObjectName(QStringLiteral("cmdRec"));
    cmdRec->setToolTip(
        QStringLiteral("Elimina la Declaración de Impuesto Municipal Guardada y Generá Nuevamente los Cálculos"));
    agregar_filtro(QStringLiteral("Mes:"), cmbMes);
    agregar_filtro(QStringLiteral("Año:"), cmbAnio);
    agregar_filtro(QStringLiteral("UT"), txtUt);
    agregar_filtro(QString(), lblFecha);
    agregar_filtro(QString(), cmdRec);
    vaciar_grilla(hoja());

    terminar_carga();
    const int anterior = hoy().month() - 1;
    cmbMes->setCurrentIndex(anterior);
    cargar_anios_documentos(cmbAnio);
    cmbMes->setCurrentIndex(anterior);
    connect(cmbMes, &QComboBox::currentIndexChanged, this, &FrmRepLae::cargar_periodo_guardado);
    // a year chosen from the list (a year typed into the box is taken as it stands)
    connect(cmbAnio, &QComboBox::activated, this, &FrmRepLae::cargar_periodo_guardado);
    connect(cmdRec, &QPushButton::clicked, this, &FrmRepLae::recalcular);
    cargar_periodo_guardado();
}

int FrmRepLae::mes() const { return cmbMes->currentIndex(); }

int FrmRepLae::anio() const { return cmbAnio->currentText().trimmed().toInt(); }

QString FrmRepLae::nombre_periodo() const { return cmbMes->currentText() + QStringLiteral(" / ") + cmbAnio->currentText(); }

bool FrmRepLae::periodo() const { return periodo_lae_guardado(conexion(), mes(), anio()); }

bool FrmRepLae::mes_elegido() {
    if (mes() < 1 || mes() > 12) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un mes"));
        return false;
    }
    return true;
}

void FrmRepLae::vaciar_grilla(Hoja& h) {
    filas_clase_ = 0;
    dimensionar_hoja_reporte(h, 7, kColumnas);
    const double anchos[] = {8.33, 27.62, 6.75, 15.5, 7.62, 15.25, 7.62, 3.87, 6.37, 8.08, 10.83, 10.83, 10.08, 15.75, 13.08};
    for (int c = 1; c <= kColumnas; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    escribir_celda_texto(h, 8, 6, QStringLiteral("Mínimo Tributable"), true, 9, true, false, true, false);
    h.unir(8, 6, 2, 1);
    h.modificar_estilo(Rango{8, 6, 9, 6}, [](EstiloCelda& e) { e.color_fondo = kPlata; });
    h.set_bordes(Rango{8, 6, 9, 6}, EstiloBorde::Fino, true, kBordeInactivo);
    const char* const titulos[] = {"Grupo CIIU", "Descripcion Impuesto", "Alicuota",  "Ingresos Brutos 100%",   "Impuesto",
                                   "Ingresos Brutos 90%", "Impuesto",    "U",         "Monto",                  "Rebajas %",
                                   "Rebajas 100%",        "Rebajas 90%", "Retenciones", "Total Anticipo a Pagar", "Impuesto Diferido"};
    for (int c = 1; c <= kColumnas; ++c) {
        escribir_celda_texto(h, c, 7, QString::fromUtf8(titulos[c - 1]), true, 9, true, true, true, false);
        h.modificar_estilo(c, 7, [](EstiloCelda& e) { e.color_fondo = kPlata; });
    }
    h.set_bordes(Rango{1, 7, kColumnas, 7}, EstiloBorde::Fino, true, QColor(Qt::black));
}

void FrmRepLae::cargar_periodo_guardado() {
    if (construyendo()) return;
    vaciar_grilla(hoja());
    lblFecha->clear();
    try {
        const std::vector<FilaMesLae> filas = leer_periodo_lae(conexion(), mes(), anio());
        if (!filas.empty()) {
            txtUt->setText(numero_editable(filas.front().mes_ut));
            lblFecha->setText(QStringLiteral("Guardado el ") + QLocale().toString(filas.front().mes_reg, QLocale::ShortFormat));
        }
    } catch (const ErrorBD&) {
        // The period's save state is shown when it can be read.
    }
}

void FrmRepLae::llenar(Hoja& h) {
    retenciones_mes_ = 0;
    vaciar_grilla(h);
    if (!mes_elegido()) return;
    Conexion& c = conexion();
    const int m = mes(), a = anio();
    const QDate desde(a, m, 1);
    retenciones_mes_ = total_impuesto_municipal_actividad(desde, desde.addMonths(1).addDays(-1));
    if (!leer_numero_regional(txtUt->text(), ut_)) {
        txtUt->setText(QStringLiteral("0"));
        ut_ = 0;
    }
    divisor_ = divisor_lae(a);
    preparar_encabezado_reporte(h, QStringLiteral("IMPUESTO A LAS ACTIVIDADES ECONÓMICAS ") + nombre_periodo(), 1, false, 0, 0, 0, 0,
                                false, 2);

    const std::vector<ClaseDeclaracionLae> clases = leer_clases_lae_usadas(c);
    if (periodo_lae_guardado(c, m, a)) {
        QHash<QString, FilaMesLae> guardadas;
        for (FilaMesLae& f : leer_periodo_lae(c, m, a)) guardadas.insert(clave_clase_lae(f.mes_lae), f);
        for (const ClaseDeclaracionLae& x : clases) {
            const auto it = guardadas.constFind(clave_clase_lae(x.lae_id));
            if (it == guardadas.constEnd()) continue;  // a class given to a type after the save
            ut_ = it->mes_ut;
            txtUt->setText(numero_editable(ut_));
            agregar_fila_actividad(x.lae_id, x.lae_des, it->mes_monto, it->mes_ali, it->mes_mut, it->mes_reb, it->mes_ret);
            if (!avanzar()) return;
        }
    } else {
        const QHash<QString, double> ventas = ventas_clases_lae(c, a, m);
        for (const ClaseDeclaracionLae& x : clases) {
            agregar_fila_actividad(x.lae_id, x.lae_des, ventas.value(clave_clase_lae(x.lae_id), 0), x.lae_por, x.lae_mut, x.lae_reb,
                                   retenciones_mes_);
            if (!avanzar()) return;
        }
    }

    const QStringList sin_clase = tipos_sin_lae_vendidos(c, a, m);
    if (!sin_clase.isEmpty()) {
        agregar_fila_hoja(h);
        agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, h.filas(), QStringLiteral("GRUPO DE ARTICULOS SIN CÓDIGO L.A.E"), true, 10, true, false, false,
                             false);
        for (const QString& t : sin_clase) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(), t, false, 8, true, false, false, false);
        }
    }
    agregar_fila_totales();
}

void FrmRepLae::agregar_fila_actividad(const QString& codigo, const QString& descripcion, double base, double alicuota,
                                       double minimo_ut, double rebaja, double retencion) {
    Hoja& h = hoja();
    agregar_fila_hoja(h);
    const int n = h.filas();
    escribir_celda_texto(h, 1, n, codigo, false, 9, true, false, false, false);
    escribir_celda_texto(h, 2, n, descripcion, false, 9, true, false, false, false);
    const double base90 = base * 90 / 100;
    const double valores[] = {alicuota, base, base * alicuota / divisor_, base90, base90 * alicuota / divisor_,
                              minimo_ut, ut_ * minimo_ut, rebaja};
    for (int c = 3; c <= 10; ++c) escribir_celda_numero(h, c, n, valores[c - 3], false, 9, true, false);
    const QString r = QString::number(n);
    if (base > 0) {
        celda_formula(h, 11, n, QStringLiteral("E") + r + QStringLiteral(" *J") + r + QStringLiteral("/100"));
        celda_formula(h, 12, n, QStringLiteral("G") + r + QStringLiteral(" *J") + r + QStringLiteral("/100"));
        celda_formula(h, 14, n,
                      QStringLiteral("IF(E%1<I%1,I%1,G%1-L%1- M%1)").arg(r));
        celda_formula(h, 15, n, QStringLiteral("IF(E%1<I%1,0,(E%1-K%1)*10/100)").arg(r));
    } else {
        celda_formula(h, 11, n, QStringLiteral("I") + r + QStringLiteral(" *J") + r + QStringLiteral("/100"));
        celda_formula(h, 12, n, QStringLiteral("((I%1)*90/100)*J%1/100").arg(r));
        celda_formula(h, 14, n, QStringLiteral("I%1-K%1- M%1").arg(r));
        celda_formula(h, 15, n, QStringLiteral("0*(I%1-K%1)*10/100").arg(r));
    }
    escribir_celda_numero(h, 13, n, retencion, false, 9, true, false);
    h.set_bordes(Rango{1, n, kColumnas, n}, EstiloBorde::Fino, true, kLuz3D);
    ++filas_clase_;
}

void FrmRepLae::agregar_fila_totales() {
    Hoja& h = hoja();
    agregar_fila_hoja(h);
    const int t = h.filas();
    escribir_celda_texto(h, 2, t, QStringLiteral("Totales:"), true, 9, true, false, false, false);
    const std::pair<int, const char*> sumas[] = {{4, "D"}, {5, "E"}, {14, "N"}, {15, "O"}};
    for (const auto& [columna, letra] : sumas) {
        if (t - 1 >= kPrimeraFila) {
            celda_formula(h, columna, t, QStringLiteral("SUM(%1%2:%1%3)").arg(QLatin1String(letra)).arg(kPrimeraFila).arg(t - 1), true);
        } else {
            escribir_celda_numero(h, columna, t, 0, true, 9, true, false);
        }
    }
    if (filas_clase_ == 0 || !(retenciones_mes_ > 0)) return;
    const double total_base = h.numero(4, t);
    for (int r = kPrimeraFila; r < kPrimeraFila + filas_clase_; ++r) {
        // With no income in any class the withheld tax is shared out evenly, so that it is
        // deducted once in all.
        const double parte = total_base > 0 ? h.numero(4, r) / total_base * retenciones_mes_ : retenciones_mes_ / filas_clase_;
        h.escribir_numero(13, r, parte);
    }
}

void FrmRepLae::Guardar() {
    if (!mes_elegido()) return;
    Hoja& h = hoja();
    // the tax unit of the box as it stands at the save
    double ut = 0;
    if (!leer_numero_regional(txtUt->text(), ut)) ut = 0;
    std::vector<FilaMesLae> filas;
    for (int r = kPrimeraFila; r < kPrimeraFila + filas_clase_; ++r) {
        FilaMesLae f;
        f.mes_lae = h.texto(1, r);
        f.mes_ut = ut;
        f.mes_ali = h.numero(3, r);
        f.mes_monto = h.numero(4, r);
        f.mes_mut = h.numero(8, r);
        f.mes_reb = h.numero(10, r);
        f.mes_ret = h.numero(13, r);
        f.mes_pagar = h.numero(14, r);
        f.mes_dif = h.numero(15, r);
        filas.push_back(f);
    }
    try {
        if (periodo() &&
            !preguntar(QStringLiteral("¿El periodo ") + nombre_periodo() + QStringLiteral(" ya existe desea reemplazarlo?")))
            return;
        guardar_periodo_lae(conexion(), mes(), anio(), filas, hoy());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
}

void FrmRepLae::Eliminar() {
    if (!mes_elegido()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar los montos generados del periodo ") + nombre_periodo() + QStringLiteral("?")))
        return;
    try {
        eliminar_periodo_lae(conexion(), mes(), anio());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Eliminó impuesto municipales periodo ") + nombre_periodo(), this);
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
}

void FrmRepLae::recalcular() {
    if (!mes_elegido()) return;
    if (!preguntar(QStringLiteral("¿Confirma re-calcular los montos generados ") + nombre_periodo() + QStringLiteral("?"))) return;
    try {
        eliminar_periodo_lae(conexion(), mes(), anio());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
    registrar_auditoria(QStringLiteral("Re-Calculo impuesto municipales periodo ") + nombre_periodo(), this);
}

}  // namespace morvel
