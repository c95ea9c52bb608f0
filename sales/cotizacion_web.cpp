#include "sales/cotizacion_web.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/servicio_json.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/hoja_presupuesto.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace morvel {

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

QString fecha_texto(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

const QColor kPlata(192, 192, 192);

// A text bound as a value: never the null text, which the drivers would send as NULL.
QString nn(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

bool RenglonCotizacion::califica() const
{
    return !codigo.trimmed().isEmpty() && !descripcion.trimmed().isEmpty() && precio > 0;
}

double RenglonCotizacion::subtotal() const { return redondear(cantidad * precio, 2); }

double RenglonCotizacion::total() const { return redondear(subtotal() * (1 + poriva / 100), 2); }

TotalesCotizacion calcular_totales_cotizacion(const std::vector<RenglonCotizacion>& renglones)
{
    TotalesCotizacion t;
    for (const RenglonCotizacion& r : renglones) {
        t.subtotal += r.subtotal();
        t.total += r.total();
    }
    t.subtotal = redondear(t.subtotal, 2);
    t.total = redondear(t.total, 2);
    t.iva = redondear(t.total - t.subtotal, 2);
    return t;
}

RotulosMoneda rotulos_moneda(const QString& m)
{
    return {QStringLiteral("Sub Total ") + m, QStringLiteral("IVA ") + m,      QStringLiteral("Total ") + m,
            QStringLiteral("Precio ") + m,    QStringLiteral("Subtotal ") + m, QStringLiteral("Total ") + m};
}

void textos_empresa_cotizacion(Cotizacion& c)
{
    const AjustesEmpresa& a = empresa();
    c.nota = a.empresa_cot_nota;
    c.entrega = a.empresa_cot_entrega;
    c.capacitacion = a.empresa_cot_capaci;
    c.condicion = a.empresa_cot_condi;
}

QString numero_cotizacion(int id) { return QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0')); }

bool cargar_cotizacion(int id, Cotizacion& c)
{
    c.renglones.clear();
    c.renglones_borrados.clear();
    c.cot_id = id;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.*, c.cot_nota, c.cot_entrega, c.cot_capaci, c.cot_condi, c.cot_status, c.cot_comen "
                            "FROM ren_cotizacion r INNER JOIN cotizacion c ON r.idcot = c.cot_id WHERE r.idcot = ? "
                            "ORDER BY r.idrenglon"),
             {id});
    bool alguno = false;
    for (; !rs.eof(); rs.siguiente()) {
        alguno = true;
        c.capacitacion = rs.texto("cot_capaci");
        c.condicion = rs.texto("cot_condi");
        c.entrega = rs.texto("cot_entrega");
        c.nota = rs.texto("cot_nota");
        c.status = rs.texto("cot_status");
        c.moneda = rs.texto("moneda");
        c.comentarios = rs.texto("cot_comen");
        RenglonCotizacion r;
        r.codigo = rs.texto("codart");
        r.descripcion = rs.texto("descart");
        r.cantidad = rs.doble("cantidad");
        r.precio = rs.doble("precio");
        r.tipoiva = rs.texto("tipoiva");
        r.poriva = rs.doble("poriva");
        r.idrenglon = rs.entero("idrenglon");
        r.caracteristica = rs.texto("caracteristica");
        c.renglones.push_back(r);
    }
    return alguno;
}

int guardar_cotizacion(Cotizacion& c, bool clonar, QString& mensaje)
{
    mensaje.clear();
    if (c.codigo.isEmpty() || c.tipo.isEmpty()) {
        mensaje = QStringLiteral("Debe especificar un cliente ");
        return 0;
    }
    const TotalesCotizacion t = calcular_totales_cotizacion(c.renglones);
    if (std::nearbyint(t.subtotal) <= 0) {
        mensaje = QStringLiteral("Verifique los productos a cotizar");
        return 0;
    }
    bool califica = false;
    for (const RenglonCotizacion& r : c.renglones) califica = califica || r.califica();
    if (!califica) return 0;

    Conexion& cx = conexion();
    std::vector<RenglonCotizacion> renglones = c.renglones;
    int id = 0;
    try {
        unidad_de_trabajo(cx, [&] {
            renglones = c.renglones;
            id = clonar ? 0 : c.cot_id;
            const QVariantList cabecera{nn({}),      c.fecha,        nn(c.tipo),         nn(c.codigo),
                                        nn(c.comentarios), nn({}),   nn({}),             nn({}),
                                        0,                 t.subtotal, t.iva,              nn(c.nota),
                                        nn(c.entrega),     nn(c.capacitacion), nn(c.condicion), nn(c.status)};
            if (id != 0) {
                QVariantList v = cabecera;
                v << id;
                cx.ejecutar(QStringLiteral("UPDATE cotizacion SET cot_num = ?, cot_fec = ?, cot_tipo = ?, cot_codcli = ?, cot_comen = ?, "
                                           "cot_descrip = ?, cot_tips1 = ?, cot_tips2 = ?, cot_cant = ?, cot_base = ?, cot_iva = ?, "
                                           "cot_nota = ?, cot_entrega = ?, cot_capaci = ?, cot_condi = ?, cot_status = ? "
                                           "WHERE cot_id = ?"),
                            v);
            } else {
                cx.ejecutar(QStringLiteral("INSERT INTO cotizacion (cot_num, cot_fec, cot_tipo, cot_codcli, cot_comen, cot_descrip, "
                                           "cot_tips1, cot_tips2, cot_cant, cot_base, cot_iva, cot_nota, cot_entrega, cot_capaci, "
                                           "cot_condi, cot_status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            cabecera);
                id = int(cx.ultimo_id());
                if (id <= 0) throw ErrorBD(QStringLiteral("No se pudo leer el número de la cotización guardada."));
            }
            if (!clonar)
                for (int borrado : c.renglones_borrados)
                    if (borrado > 0)
                        cx.ejecutar(QStringLiteral("DELETE FROM ren_cotizacion WHERE idrenglon = ? AND idcot = ?"), {borrado, id});
            bool bloqueado = false;
            for (RenglonCotizacion& r : renglones) {
                if (clonar) r.idrenglon = 0;
                if (!r.califica()) continue;
                if (r.idrenglon == 0) {
                    // The next key is the highest stored plus one: one writer at a time takes it.
                    if (!bloqueado) bloqueado = bloquear_fila(cx, QStringLiteral("empresa")) || true;
                    Recordset m;
                    m.abrir(cx, QStringLiteral("SELECT COALESCE(MAX(idrenglon), 0) + 1 FROM ren_cotizacion"));
                    r.idrenglon = m.campo(0).toInt();
                    m.cerrar();
                    cx.ejecutar(QStringLiteral("INSERT INTO ren_cotizacion (idrenglon, codart, descart, cantidad, precio, caracteristica, "
                                               "idcot, tipoiva, poriva, moneda) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                {r.idrenglon, nn(r.codigo), nn(r.descripcion), redondear(r.cantidad, 2), redondear(r.precio, 2),
                                 nn(r.caracteristica), id, nn(r.tipoiva), r.poriva, nn(c.moneda)});
                } else {
                    cx.ejecutar(QStringLiteral("UPDATE ren_cotizacion SET codart = ?, descart = ?, cantidad = ?, precio = ?, "
                                               "caracteristica = ?, idcot = ?, tipoiva = ?, poriva = ?, moneda = ? WHERE idrenglon = ?"),
                                {nn(r.codigo), nn(r.descripcion), redondear(r.cantidad, 2), redondear(r.precio, 2),
                                 nn(r.caracteristica), id, nn(r.tipoiva), r.poriva, nn(c.moneda), r.idrenglon});
                }
            }
        });
    } catch (const ErrorBD& e) {
        mensaje = e.mensaje();
        return 0;
    }
    c.cot_id = id;
    c.renglones = renglones;
    c.renglones_borrados.clear();
    return id;
}

nlohmann::ordered_json armar_json_cotizacion(const Cotizacion& c, const TotalesCotizacion& t, const QString& para,
                                             const QString& asunto, const QString& mensaje)
{
    const AjustesEmpresa& a = empresa();
    using J = nlohmann::ordered_json;
    J s = J::object();
    s["de"] = u8(a.empresa_email);
    s["para"] = u8(para);
    s["documento"] = u8(para);
    s["asunto"] = u8(asunto);
    s["html"] = u8(mensaje);
    s["mos_emp"] = 1;
    s["cod_emp"] = u8(a.empresa_rif);
    s["nom_emp"] = u8(a.empresa_razon_social);
    s["dir_emp"] = u8(a.empresa_dir_fiscal);
    s["gen_emp"] = u8(a.empresa_email);
    s["tipo_doc"] = "COT";
    s["nro_doc"] = u8(numero_cotizacion(c.cot_id));
    s["emision"] = u8(fecha_texto(c.fecha));
    s["vence"] = u8(fecha_texto(c.vence));
    const QString dias = c.fecha.isValid() && c.vence.isValid() ? QString::number(std::abs(c.fecha.daysTo(c.vence))) : QString();
    s["credito"] = u8(dias + QStringLiteral(" día(s)"));
    s["cod_cte"] = u8(c.tipo + u'-' + c.codigo);
    s["nom_cte"] = u8(c.razon);
    s["dir_cte"] = u8(c.direccion);
    s["dir_env"] = "";
    s["paciente"] = "";
    s["medico"] = "";
    s["observacion"] = u8(c.comentarios);
    s["moneda"] = u8(c.moneda);
    s["mensaje"] = u8(mensaje);
    J imagen = J::object();
    imagen["mostrar"] = 1;
    imagen["logo"] = "";
    s["imagen"] = imagen;
    const auto filas = [](J arreglo) {
        if (arreglo.empty()) arreglo.push_back(nullptr);
        return arreglo;
    };
    J detalles = J::array();
    for (const RenglonCotizacion& r : c.renglones) {
        if (!r.califica()) continue;
        J d = J::object();
        d["codigo"] = u8(r.codigo);
        d["descripcion"] = u8(r.descripcion);
        d["caracteristica"] = u8(r.caracteristica);
        d["cantidad"] = r.cantidad;
        d["precio"] = r.precio;
        d["dcto"] = 0;
        d["subtotal"] = redondear(r.cantidad * r.precio, 2);
        detalles.push_back(d);
    }
    s["detalles"] = filas(detalles);
    const QString& m = c.moneda;
    const auto fila = [](const QString& titulo, const J& valor) {
        J o = J::object();
        o["titulo"] = u8(titulo);
        o["valor"] = valor;
        return o;
    };
    J subtotal = J::array();
    subtotal.push_back(fila(QStringLiteral("Subtotal ") + m, t.subtotal));
    subtotal.push_back(fila(QStringLiteral("Exento ") + m, 0));
    subtotal.push_back(fila(QStringLiteral("Descuento ") + m + QStringLiteral(" (0,00%)"), 0));
    subtotal.push_back(fila(QStringLiteral("Base Imponible ") + m, t.subtotal));
    // a failed lookup of the rate stops the request before anything is sent
    subtotal.push_back(fila(numero_editable(leer_porcentaje_iva(QStringLiteral("A"), c.fecha)) + QStringLiteral("% IVA ") + m, t.iva));
    subtotal.push_back(fila(QStringLiteral("Total ") + m, t.total));
    s["subtotal"] = subtotal;
    J notas = J::array();
    const std::pair<QString, QString> textos[] = {{QStringLiteral("Nota"), c.nota},
                                                  {QStringLiteral("Tiempo de Entregas"), c.entrega},
                                                  {QStringLiteral("Puesta en Marcha y Capaticación"), c.capacitacion},
                                                  {QStringLiteral("Condiciones de Pago"), c.condicion}};
    for (const auto& [titulo, texto] : textos)
        if (!texto.trimmed().isEmpty()) notas.push_back(fila(titulo, u8(texto.trimmed())));
    s["notificaciones"] = filas(notas);
    return s;
}

QString enviar_cotizacion(const nlohmann::ordered_json& solicitud, bool& ok)
{
    ok = false;
    QString error;
    const auto r = enviar_json_servicio(servidor_correo_documentos() + QStringLiteral("/api/documentos"), solicitud, &error);
    if (!r) return {};
    if (r->size() < 2) {
        mostrar_advertencia(QString(), texto_subindice_fuera_del_intervalo());
        return {};
    }
    auto it = r->begin();
    ++it;
    ok = true;
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// ---------------------------------------------------------------- printed sheet

void preparar_marco_cotizacion(Hoja& h)
{
    h.limpiar();
    h.set_columnas(4);
    h.set_filas(20);
    h.set_encabezados_visibles(false);
    const double anchos[] = {13.16, 35, 12.66, 12.66};
    for (int c = 1; c <= 4; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    const auto plata = [&](int c, int f, const QString& t) {
        h.escribir_texto(c, f, t);
        h.modificar_estilo(c, f, [](EstiloCelda& e) { e.color_fondo = kPlata; });
    };
    plata(1, 2, QStringLiteral("COTIZACIÓN"));
    plata(4, 2, QStringLiteral("FECHA"));
    h.escribir_texto(1, 10, QStringLiteral("RIF: "));
    h.escribir_texto(1, 11, QStringLiteral("RAZON SOCIAL:"));
    h.escribir_texto(1, 13, QStringLiteral("DIRECCION: "));
    h.escribir_texto(1, 15, QStringLiteral("TELEFONOS: "));
    h.escribir_texto(1, 16, QStringLiteral("CORREO:"));
    plata(1, 20, QStringLiteral("Cantidad"));
    plata(2, 20, QStringLiteral("Descripción"));
    plata(3, 20, QStringLiteral("Precio Unitario"));
    plata(4, 20, QStringLiteral("Total"));
    h.unir(2, 11, 3, 2);
    h.unir(2, 13, 3, 2);
    h.unir(1, 18, 4, 1);
}

void imprimir_cotizacion(Hoja& h, const Cotizacion& c, const TotalesCotizacion& t)
{
    const AjustesEmpresa& a = empresa();
    const QString& m = c.moneda;
    const auto texto = [&](int col, int fila, const QString& x, bool negrita, int tamano, bool multilinea, bool centrada) {
        escribir_celda_texto(h, col, fila, x, negrita, tamano, true, multilinea, centrada, false);
    };
    const auto numero = [&](int col, int fila, double v, bool negrita, int tamano, bool centrada) {
        escribir_celda_numero(h, col, fila, v, negrita, tamano, true, centrada);
    };
    if (!colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 2, 2, 2, 8)) {
        texto(2, 2, a.empresa_rif, true, 10, false, true);
        texto(2, 3, a.empresa_razon_social, true, 10, true, true);
        texto(2, 4, a.empresa_dir_fiscal, true, 10, true, true);
    }
    h.set_filas_fijas(9);
    recortar_hoja(h, 20);
    texto(3, 20, QStringLiteral("Precio Unitario ") + m, false, 10, false, false);
    texto(4, 20, QStringLiteral("Total ") + m, false, 10, false, false);
    texto(1, 3, numero_cotizacion(c.cot_id), false, 10, false, false);
    texto(4, 3, fecha_texto(c.fecha), false, 10, false, false);
    texto(2, 10, c.tipo + c.codigo, false, 8, false, false);
    texto(2, 11, c.razon, false, 8, true, false);
    texto(2, 13, c.direccion, false, 8, true, false);
    texto(2, 15, c.tel1 + u' ' + c.tel2, false, 8, false, false);
    texto(2, 16, c.email, false, 8, false, false);
    texto(1, 18, c.comentarios, false, 8, false, false);
    for (const RenglonCotizacion& r : c.renglones) {
        if (!r.califica()) continue;
        agregar_fila_hoja(h);
        int R = h.filas();
        numero(1, R, r.cantidad, false, 9, true);
        texto(2, R, r.descripcion, false, 9, true, false);
        numero(3, R, r.precio, false, 9, false);
        numero(4, R, r.cantidad * r.precio, false, 9, false);
        if (!r.caracteristica.trimmed().isEmpty()) {
            agregar_fila_hoja(h);
            R = h.filas();
            texto(2, R, r.caracteristica.trimmed() + QStringLiteral("\r\n").repeated(6), false, 9, true, false);
        }
    }
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    int R = h.filas();
    texto(3, R, QStringLiteral("SUB-TOTAL ") + m, true, 8, false, false);
    numero(4, R, t.subtotal, true, 8, false);
    agregar_fila_hoja(h);
    R = h.filas();
    texto(3, R, QStringLiteral("IVA ") + m + u'(' + numero_editable(porcentaje_iva_vigente(QStringLiteral("A"), c.fecha)) +
                    QStringLiteral("%) "),
          true, 8, false, false);
    numero(4, R, t.iva, true, 8, false);
    agregar_fila_hoja(h);
    R = h.filas();
    texto(3, R, QStringLiteral("TOTAL ") + m, true, 8, false, false);
    numero(4, R, t.total, true, 8, false);
    agregar_fila_hoja(h);
    if (!c.nota.isEmpty()) {
        agregar_fila_hoja(h);
        R = h.filas();
        h.unir(1, R, 4, 1);
        texto(1, R, QStringLiteral("NOTA: ") + c.nota, true, 8, true, false);
        agregar_fila_hoja(h);
    }
    if (!c.entrega.isEmpty() || !c.capacitacion.isEmpty() || !c.condicion.isEmpty()) {
        h.agregar_salto_pagina(h.filas());
        for (int i = 0; i < 10; ++i) agregar_fila_hoja(h);
        bool escrito = false;
        const std::pair<QString, QString> secciones[] = {{QStringLiteral("TIEMPO DE ENTREGA"), c.entrega},
                                                         {QStringLiteral("PUESTA EN MARCHA Y CAPACITACIÓN"), c.capacitacion},
                                                         {QStringLiteral("CONDICIONES DE PAGO"), c.condicion}};
        for (const auto& [titulo, x] : secciones) {
            if (x.isEmpty()) continue;
            if (escrito) agregar_fila_hoja(h);
            R = h.filas();
            h.unir(1, R, 4, 1);
            texto(1, R, titulo, true, 10, false, true);
            agregar_fila_hoja(h);
            R = h.filas();
            h.unir(1, R, 4, 1);
            texto(1, R, x + QStringLiteral("\r\n").repeated(4), false, 10, true, false);
            agregar_fila_hoja(h);
            escrito = true;
        }
    }
}

}  // namespace morvel
