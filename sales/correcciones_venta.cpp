#include "sales/correcciones_venta.h"
#include "core/numeros.h"

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/rutinas/listas.h"
#include "core/valores.h"
#include "config/servicio_monedas.h"
#include "sales/acciones_venta.h"
#include "sales/anulacion_venta.h"

namespace morvel {

namespace {

const QString kExito = QStringLiteral("Proceso realizado con Éxito!!");
const QString kTituloEntrada = QStringLiteral("Actualizar Ventas");

bool decidir(const QString& texto) { return ui().pregunta(sesion().titulo_decision, texto) == Respuesta::Si; }
void informar(const QString& texto) { ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, texto); }
void auditar(const QString& accion) {
    registrar_auditoria(conexion(), sesion().usuario_nombre, accion, modulo_auditoria(QStringLiteral("0")));
}
QString fecha_texto(const QDate& f) { return f.toString(QStringLiteral("dd/MM/yyyy")); }

bool contabilizado(const DocumentoMostrado& d) {
    QString numero = d.numero;
    return tiene_asiento_contable_documento(d.tipo, numero, 1, QString(), false, d.fecha);
}

}  // namespace

bool puede_corregir_documento_venta(const DocumentoMostrado& d) {
    if (tiene_permiso_accion(conexion(), sesion().usuario_tipo_codigo, QString::fromLatin1(kMenuVentas), 7) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return false;
    }
    if (contabilizado(d)) {
        mostrar_advertencia(QStringLiteral("Documento contabilizado no puede ser modificado"));
        return false;
    }
    return true;
}

std::optional<QString> corregir_nro_control_venta(const DocumentoMostrado& d) {
    if (!puede_corregir_documento_venta(d)) return std::nullopt;
    const std::optional<QString> r = ui().entrada(kTituloEntrada, QStringLiteral("Introduzca el nuevo número de control"), d.nro_control);
    if (!r || r->isEmpty()) return std::nullopt;
    if (!decidir(QStringLiteral("¿Confirma actualizar el nro de control ") + d.nro_control + QStringLiteral(" del Cliente ") + d.cliente_nombre +
                 QStringLiteral("\r\n") + QStringLiteral("por ") + *r + QStringLiteral("?")))
        return std::nullopt;
    try {
        bool ok = false;
        const int nuevo = r->trimmed().toInt(&ok);
        if (!ok) throw ErrorBD(QStringLiteral("El número de control no es un número: ") + *r);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET numcontrol = ? WHERE tipo_doc = ? AND numero = ?"),
                            {nuevo, d.tipo, d.numero_entero()});
        auditar(QStringLiteral("Actualizó número de control al documento ") + d.tipo + QLatin1Char(' ') + *r);
        informar(kExito);
        return *r;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return std::nullopt;
    }
}

std::optional<QDate> corregir_fecha_venta(const DocumentoMostrado& d, bool vencimiento) {
    if (!puede_corregir_documento_venta(d)) return std::nullopt;
    Traspaso& t = traspaso();
    t.documento_tipo = d.tipo;
    t.documento_numero = d.numero;
    const QDate actual = vencimiento ? d.vence : d.fecha;
    const std::optional<QString> r = ui().entrada(
        kTituloEntrada, vencimiento ? QStringLiteral("Introduzca la fecha vencimiento ") : QStringLiteral("Introduzca la fecha de emisión "),
        fecha_texto(actual));
    // The answer read as a date (day, month and year, by "/", "-" or "."; or year-month-day); one
    // that is no date, an empty one from Cancel included, ends with the conversion error.
    QDate nueva;
    if (r) {
        const QString texto = r->trimmed();
        for (const char* forma : {"d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "yyyy-M-d"}) {
            nueva = QDate::fromString(texto, QString::fromLatin1(forma));
            if (nueva.isValid()) break;
        }
    }
    if (!nueva.isValid()) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return std::nullopt;
    }
    if (nueva == QDate(1899, 12, 30)) return std::nullopt;
    if (!decidir((vencimiento ? QStringLiteral("¿Desea actualizar la fecha vencimiento ") : QStringLiteral("¿Desea actualizar la fecha de emisión ")) +
                 fecha_texto(actual) + QStringLiteral(" a ") + fecha_texto(nueva) + QStringLiteral("?")))
        return std::nullopt;
    try {
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET %1 = ? WHERE tipo_doc = ? AND numero = ?")
                                .arg(vencimiento ? QStringLiteral("fecha_vence") : QStringLiteral("fecha_emision")),
                            {nueva, d.tipo, d.numero_entero()});
        auditar((vencimiento ? QStringLiteral("Modificó la fecha de vencimiento cliente ") : QStringLiteral("Modificó la fecha de emisión cliente ")) +
                d.cliente_nombre + QLatin1Char(' ') + d.caption + QLatin1Char(' ') + d.tipo + QLatin1Char(' ') + d.numero);
        informar(kExito);
        return nueva;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return std::nullopt;
    }
}

std::optional<int> corregir_forma_pago_venta(const DocumentoMostrado& d, int actual) {
    if (!puede_corregir_documento_venta(d)) return std::nullopt;
    const QVariant v = elegir_en_lista_seleccion(8, actual);
    if (v.isNull() || !v.isValid()) return std::nullopt;
    const int nueva = a_entero(v);
    if (nueva == actual || nueva < 0) return std::nullopt;
    if (!decidir(QStringLiteral("¿Confirma actualizar la modalidad de pago?"))) return std::nullopt;
    try {
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET inicial = ? WHERE tipo_doc = ? AND numero = ?"), {nueva, d.tipo, d.numero_entero()});
        informar(QStringLiteral("Proceso realizado con Éxito!!!"));
        return nueva;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return std::nullopt;
    }
}

void corregir_paciente_venta(const DocumentoMostrado& d, const QString& tipo_pac, const QString& cod_pac) {
    if (!d.guardado()) return;
    try {
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_pac = ?, cod_pac = ? WHERE tipo_doc = ? AND numero = ?"),
                            {tipo_pac, cod_pac, d.tipo, d.numero_entero()});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

std::optional<int> corregir_obra_venta(const DocumentoMostrado& d) {
    const std::optional<int> obra = elegir_obra_documento();
    if (!obra) return std::nullopt;
    try {
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET cod_obra = ? WHERE tipo_doc = ? AND numero = ?"),
                            {*obra, d.tipo, d.numero_entero()});
        return obra;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return std::nullopt;
    }
}

bool corregir_vendedor_venta(const DocumentoMostrado& d, const QString& vendedor_actual) {
    if (!leer_opcion_empresa(QStringLiteral("blo_ven"))) return false;
    // Any user's supervisor key ("CLAVE NO VÁLIDA" otherwise).
    const QString autorizador = autorizar_con_clave_supervisor(true);
    if (autorizador.isEmpty()) return false;
    auditar(QStringLiteral("Acceso permitido por ") + autorizador + QStringLiteral(" modificar vendedor documento ") + d.tipo + QLatin1Char(' ') +
            d.numero);
    const QVariant v = elegir_en_lista_seleccion(16, QVariant());
    if (v.isNull() || !v.isValid()) return false;
    const QString texto = vendedor_actual.left(150).trimmed();
    if (!decidir(QStringLiteral("¿Confirma actualizar el vendedor") + texto + QStringLiteral("?"))) return false;
    try {
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET vendedor = ? WHERE tipo_doc = ? AND numero = ?"),
                            {a_entero(v), d.tipo, d.numero_entero()});
        auditar(QStringLiteral("Modificó el vendedor ") + texto + QStringLiteral(" documento ") + d.tipo + QLatin1Char(' ') + d.numero);
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

std::optional<std::pair<int, QString>> elegir_medico_venta(const QString& medico_actual) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = medico_actual;
    t.busqueda_tipo = 23;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi")) || t.busqueda_codigo.trimmed().isEmpty()) return std::nullopt;
    if (!decidir(QStringLiteral("¿Confirma Reemplazar al médico?"))) return std::nullopt;
    const int id = a_entero(t.busqueda_codigo);
    return std::make_pair(id, buscar_descripcion_por_id(id, QStringLiteral("medico")));
}

void mostrar_monedas_documento_venta(const DocumentoMostrado& d) {
    EstadoMonedas& m = estado_monedas();
    m.mm_monto = d.total;
    m.mm_modulo = QStringLiteral("Ventas");
    m.mm_tipo_doc = d.tipo;
    m.mm_numero.clear();
    m.mm_proveedor.clear();
    m.mm_id_asiento = 0;
    m.mm_id_mov = d.guardado() ? d.numero_entero() : 0;
    m.mm_id = 0;
    m.mm_moneda = d.fecha;
    mostrar_formulario_por_nombre(QStringLiteral("FrmMM"));
}

bool corregir_retencion_venta(const DocumentoMostrado& d, Retencion r, const DatosRetencion& v) {
    struct Cols {
        const char* nombre;
        const char* concepto;
        const char* porcentaje;
        const char* monto;
        const char* fecha;
        const char* comprobante;
    };
    static const Cols cols[] = {
        {"ISLR", "ret_islr", "porc_ret_islr", "total_islr", "fecha_islr", "nro_comp_islr"},
        {"ISLR2", "ret_islr2", "porc_ret_islr2", "total_islr2", "fecha_islr2", "nro_comp_islr2"},
        {"IVA", "ret_iva", "porc_ret_iva", nullptr, "fecha_iva", "nro_comp_iva"},
    };
    const Cols& c = cols[static_cast<int>(r)];
    const QString nombre = QString::fromLatin1(c.nombre);
    // The client's voucher often arrives after the sale was posted: a posted document takes its
    // withholding all the same (the withholdings are posted on their own).
    if (!decidir(QStringLiteral("¿Confirma actualizar la Retención de ") + nombre + QStringLiteral("?"))) return false;
    // a number that is no whole number ("(Nuevo)") names no stored row: the update fails; so does
    // a box that holds no number
    if (!d.guardado() || !v.numeros_validos) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return false;
    }
    QString sql = QStringLiteral("UPDATE encventa SET %1 = ?, %2 = ?").arg(QLatin1String(c.concepto), QLatin1String(c.porcentaje));
    QVariantList valores{v.concepto.trimmed().isEmpty() ? QVariant() : QVariant(v.concepto.trimmed()), v.porcentaje};
    if (c.monto) {
        sql += QStringLiteral(", %1 = ?").arg(QLatin1String(c.monto));
        valores << v.monto;
    }
    sql += QStringLiteral(", %1 = ?, %2 = ? WHERE tipo_doc = ? AND numero = ?").arg(QLatin1String(c.fecha), QLatin1String(c.comprobante));
    valores << v.fecha << v.comprobante << d.tipo << d.numero_entero();
    try {
        conexion().ejecutar(sql, valores);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    if (v.auditar)
        auditar(QStringLiteral("Modificó la retención de ") + nombre + QStringLiteral(" cliente ") + d.cliente_nombre + QLatin1Char(' ') +
                d.caption + QLatin1Char(' ') + d.tipo + QLatin1Char(' ') + d.numero);
    informar(QStringLiteral("Proceso realizado con Éxito"));
    return true;
}

}  // namespace morvel
