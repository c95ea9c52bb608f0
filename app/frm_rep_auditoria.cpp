#include "app/frm_rep_auditoria.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/textos_unidos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>

#include <limits>

namespace morvel {

namespace {

const QString kTitulo = QStringLiteral("REPORTE AUDITORIA DE USUARIOS");
const QString kTodos = QStringLiteral("(Todos)");

void encabezado(Hoja& h) {
    h.set_columnas(6);
    h.set_filas(6);
    const double anchos[] = {24.25, 27.87, 42.35, 12.25, 10.08, 8.83};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    preparar_encabezado_reporte(h, kTitulo, 1, false, 1, 1, 2, 3, false, 2);
    const char* const titulos[] = {"Usuario", "Máquina", "Acción", "Módulo", "Fecha", "Hora"};
    for (int c = 1; c <= 6; ++c) {
        escribir_celda_texto(h, c, 6, QString::fromUtf8(titulos[c - 1]), true, 9, true, false, true, true);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
    }
    h.set_filas_fijas(6);
}

// The "HH:mm" of each stored date-time as a_fecha_hora reads it, in the local time zone. Building
// that local date-time costs more than the rest of a row, and it keeps the time it is given except
// inside a gap of the zone (a clock put forward): a text "yyyy-MM-dd HH:mm:ss" of a day whose
// local clock runs its whole 24 hours without a change of offset gives its own hours and minutes.
// Every other value, and every day with a change, goes through a_fecha_hora.
class HorasLocales {
public:
    QString operator()(const QVariant& v) {
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            int n[6];
            if (leer(s, n)) {
                const QDate d(n[0], n[1], n[2]);
                if (d.isValid() && QTime(n[3], n[4], n[5]).isValid() && dia_sin_cambio(d)) return s.mid(11, 5);
            }
        }
        return a_fecha_hora(v).toString(QStringLiteral("HH:mm"));
    }

private:
    // year, month, day, hours, minutes and seconds of "yyyy-MM-dd HH:mm:ss" ("T" allowed between
    // date and time, anything after the seconds)
    static bool leer(const QString& s, int* n) {
        if (s.size() < 19 || s.at(4) != u'-' || s.at(7) != u'-' || (s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':' ||
            s.at(16) != u':')
            return false;
        const int desde[6] = {0, 5, 8, 11, 14, 17}, largo[6] = {4, 2, 2, 2, 2, 2};
        for (int i = 0; i < 6; ++i) {
            n[i] = 0;
            for (int k = desde[i]; k < desde[i] + largo[i]; ++k) {
                const char16_t ch = s.at(k).unicode();
                if (ch < u'0' || ch > u'9') return false;
                n[i] = n[i] * 10 + (ch - u'0');
            }
        }
        return true;
    }
    // The day's midnight, noon and next midnight kept their clock times and share one offset (the
    // two midnights a day apart with one offset are then 86,400 seconds apart). Each midnight is
    // worked out once: it ends one day and starts the next.
    bool dia_sin_cambio(const QDate& d) {
        auto it = dias_.constFind(d);
        if (it == dias_.constEnd()) {
            const int inicio = medianoche(d);
            bool entero = inicio != kCorrida && inicio == medianoche(d.addDays(1));
            if (entero) {
                const QTime doce(12, 0);
                const QDateTime medio(d, doce);
                entero = medio.offsetFromUtc() == inicio;
            }
            it = dias_.insert(d, entero);
        }
        return it.value();
    }
    // The offset from UTC of the day's local midnight, or kCorrida when that clock time does not
    // exist (it falls in a gap of the zone).
    static constexpr int kCorrida = std::numeric_limits<int>::min();
    int medianoche(const QDate& d) {
        auto it = medianoches_.constFind(d);
        if (it == medianoches_.constEnd()) {
            const QTime cero(0, 0);
            const QDateTime m(d, cero);
            it = medianoches_.insert(d, m.time() == cero ? m.offsetFromUtc() : kCorrida);
        }
        return it.value();
    }
    QHash<QDate, bool> dias_;
    QHash<QDate, int> medianoches_;
};

}  // namespace

QStringList valores_auditoria(Conexion& c, const QString& columna) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT DISTINCT %1 FROM trab_auditoria").arg(columna));
    QStringList r;
    for (; !rs.eof(); rs.siguiente()) r << rs.campo(0).toString();
    return r;
}

int llenar_reporte_auditoria(Conexion& c, Hoja& h, const FiltroAuditoria& f, const std::function<bool()>& avanzar) {
    encabezado(h);
    // The columns are read by position, in this order. On MariaDB the four texts come as one
    // (textos_unidos_sql) and the dates as the server's text (its driver reads each date-time
    // through the local time zone).
    const bool como_texto = !c.es_sqlite();
    const QStringList textos_sql{QStringLiteral("ta_usuario"), QStringLiteral("ta_maquina"), QStringLiteral("ta_accion"),
                                 QStringLiteral("ta_modulo")};
    QString sql = QStringLiteral("SELECT ") + (como_texto ? textos_unidos_sql(textos_sql) : textos_sql.join(QStringLiteral(", "))) +
                  QStringLiteral(", ") + columna_fecha_leida(QStringLiteral("ta_fecha"), QStringLiteral("ta_fecha"), como_texto) +
                  QStringLiteral(", ") + columna_fecha_leida(QStringLiteral("ta_hora"), QStringLiteral("ta_hora"), como_texto) +
                  QStringLiteral(" FROM trab_auditoria WHERE ta_fecha >= ? AND ta_fecha < ?");
    QVariantList v{f.desde, f.hasta.addDays(1)};
    if (!f.usuario.isEmpty() && f.usuario != kTodos) {
        sql += QStringLiteral(" AND ta_usuario = ?");
        v << f.usuario;
    }
    if (!f.modulo.isEmpty() && f.modulo != kTodos) {
        sql += QStringLiteral(" AND ta_modulo = ?");
        v << f.modulo;
    }
    if (!f.texto.isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("ta_accion"));
        v << patron_contiene(f.texto);
    }
    sql += QStringLiteral(" ORDER BY ta_id DESC");
    Recordset rs;
    rs.abrir(c, sql, v);
    const QString formato_fecha = QStringLiteral("dd/mm/yyyy");
    // (the date cells' format as Hoja::set_formato gives it, worked out once per style)
    static const char con_formato = 0;
    HorasLocales hora;
    TextosUnidos textos(como_texto ? 4 : 0);
    const int fechas = como_texto ? 1 : 4;  // the position of the first date
    const auto campo = [&](int i) { return rs.campo(fechas + i - 4); };
    const auto texto = [&](int i) { return como_texto ? textos.texto(i) : a_texto(rs.campo(i)); };
    int fila = 6;
    for (; !rs.eof(); rs.siguiente()) {
        if (como_texto) textos.leer(rs.campo(0));
        h.set_filas(++fila);
        h.escribir_texto(1, fila, texto(0));
        h.escribir_texto(2, fila, texto(1));
        h.escribir_texto(3, fila, texto(2));
        h.escribir_texto(4, fila, texto(3));
        h.escribir_fecha(5, fila, a_fecha(campo(4)));
        h.modificar_estilo(5, fila, &con_formato, 0, [&](EstiloCelda& e) { e.formato = formato_fecha; });
        h.escribir_texto(6, fila, hora(campo(5)));
        if (avanzar && !avanzar()) break;
    }
    return fila - 6;
}

namespace {

VarianteReporte variante_auditoria() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepAuditoria");
    v.titulo = QStringLiteral("Reporte de Auditoría");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.marco_fechas = QStringLiteral("Fechas");
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    return v;
}

}  // namespace

FrmRepAuditoria::FrmRepAuditoria(QWidget* padre)
    : MarcoReporte(variante_auditoria(),
                   [this](MarcoReporte&, Hoja& h) {
                       llenar_reporte_auditoria(conexion(), h,
                                                {cmbTrabajador->currentText(), cmbProcesos->currentText(), txtBuscar->text(),
                                                 DTPDesde->date(), DTPHasta->date()},
                                                [this] { return avanzar(); });
                   },
                   padre) {
    cmbTrabajador = new QComboBox;
    cmbTrabajador->setObjectName(QStringLiteral("cmbTrabajador"));
    cmbProcesos = new QComboBox;
    cmbProcesos->setObjectName(QStringLiteral("cmbProcesos"));
    txtBuscar = new QLineEdit;
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    agregar_filtro(QStringLiteral("Usuario:"), cmbTrabajador);
    agregar_filtro(QStringLiteral("Módulos:"), cmbProcesos);
    agregar_filtro(QStringLiteral("Buscar:"), txtBuscar);
    cargar_combo(cmbProcesos, QStringLiteral("ta_modulo"));
    cargar_combo(cmbTrabajador, QStringLiteral("ta_usuario"));
    encabezado(hoja());
    terminar_carga();
}

void FrmRepAuditoria::cargar_combo(QComboBox* combo, const QString& columna) {
    combo->clear();
    combo->addItem(kTodos);
    try {
        combo->addItems(valores_auditoria(conexion(), columna));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}

}  // namespace morvel
