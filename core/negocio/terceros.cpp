#include "core/negocio/terceros.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace morvel {

namespace {

constexpr int kColumnaId = 5;

QTreeWidgetItem* agregar_fila(QTreeWidget* lista, const QString& texto) {
    auto* item = new QTreeWidgetItem(lista);
    item->setText(0, texto);
    traspaso().cantidad_marcados = lista->topLevelItemCount();
    return item;
}

}  // namespace

QString direccion_cliente(const QString& tipo, const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT direccion FROM clientes WHERE codigo = ? AND tipo = ?"), {codigo, tipo});
    if (rs.eof()) return {};
    return rs.nulo(QStringLiteral("direccion")) ? QStringLiteral("No tiene una Direccion especifica")
                                                : rs.texto(QStringLiteral("direccion"));
}

QString razon_social_cliente(const QString& tipo, const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT razonsocial FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    if (rs.eof()) return {};
    return rs.nulo(QStringLiteral("razonsocial")) ? QStringLiteral("NO TIENE NOMBRE") : rs.texto(QStringLiteral("razonsocial"));
}

QString buscar_razon_social_proveedor(const QString& codprov) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {codprov});
    if (rs.eof()) return {};
    return rs.nulo(QStringLiteral("nombre")) ? QStringLiteral("NO TIENE NOMBRE") : rs.texto(QStringLiteral("nombre"));
}

QString codprov_de_proveedor(const QString& tipo, const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codprov FROM proveedor WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    return rs.eof() ? QString() : exigir_texto(rs.campo(0));
}

QString descripcion_tipo_articulo(const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion FROM tipoart WHERE codigo = ?"), {codigo});
    return rs.eof() ? QString() : exigir_texto(rs.campo(0));
}

QString id_zona_por_codigo(const QString& codigo_zona) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT zon_id FROM zonas WHERE zon_cod = ?"), {codigo_zona});
        return rs.eof() ? QString() : exigir_texto(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString texto_zona(int id_zona, quint8 modo) {
    QString columnas;
    if (modo == 1 || modo == 2)
        columnas = QStringLiteral("CONCAT(IFNULL(e.est_des, ''), ' / ', IFNULL(c.ciu_des, ''))");
    else if (modo == 3)
        columnas = QStringLiteral("CONCAT(IFNULL(e.est_des, ''), ' / ', IFNULL(c.ciu_des, ''), ' / ', IFNULL(z.zon_des, ''))");
    else
        return QStringLiteral("SIN ZONA");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 AS zonas FROM zonas z LEFT JOIN (ciudad c INNER JOIN estado e "
                            "ON c.ciu_edo = e.est_id) ON z.zon_ciu = c.ciu_id WHERE z.zon_id = ?")
                 .arg(columnas),
             {id_zona});
    if (rs.eof() || rs.nulo(QStringLiteral("zonas"))) return QStringLiteral("SIN ZONA");
    return rs.texto(QStringLiteral("zonas")).toUpper();
}

void agregar_contacto_lista(int& indice, const QString& nombre, const QString& cargo, const QString& telefono1,
                            const QString& telefono2, const QString& correo, QTreeWidget* lista,
                            const std::function<void()>& inicializar_texto_contactos) {
    if (nombre.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una nombre"));
        return;
    }
    if (telefono1.trimmed().isEmpty() && telefono2.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar al menos un teléfono"));
        return;
    }
    QTreeWidgetItem* item = nullptr;
    if (indice == 0) {
        item = agregar_fila(lista, nombre);
        item->setText(kColumnaId, QStringLiteral("0"));
    } else if (indice >= 1 && indice <= lista->topLevelItemCount()) {
        item = lista->topLevelItem(indice - 1);
    } else {
        mostrar_advertencia(QString(), QStringLiteral("El índice está fuera de los límites"));
    }
    if (item) {
        item->setText(0, nombre);
        item->setText(1, cargo);
        item->setText(2, telefono1);
        item->setText(3, telefono2);
        item->setText(4, correo);
    }
    indice = 0;
    if (inicializar_texto_contactos) inicializar_texto_contactos();
}

void cargar_contactos_lista(const QString& codprov, const QString& tipo_cliente, const QString& codigo_cliente,
                            QTreeWidget* lista) {
    cerrar_recordsets_formulario();
    lista->clear();
    agregar_fila(lista, QStringLiteral("(Nuevo)"))->setText(kColumnaId, QStringLiteral("0"));
    try {
        // With neither a supplier nor a client's code the list stays empty (the contacts of
        // suppliers carry an empty client identity).
        if (codprov.isEmpty() && codigo_cliente.trimmed().isEmpty()) return;
        Recordset rs;
        if (!codprov.isEmpty())
            rs.abrir(QStringLiteral("SELECT * FROM contactos WHERE con_prov = ?"), {codprov});
        else
            rs.abrir(QStringLiteral("SELECT * FROM contactos WHERE con_tipo = ? AND con_codcli = ?"),
                     {tipo_cliente, codigo_cliente});
        for (; !rs.eof(); rs.siguiente()) {
            QTreeWidgetItem* item = agregar_fila(lista, rs.texto(QStringLiteral("con_nombre")));
            item->setText(1, rs.texto(QStringLiteral("con_cargo")));
            item->setText(2, rs.texto(QStringLiteral("con_tel1")));
            item->setText(3, rs.texto(QStringLiteral("con_tel2")));
            item->setText(4, rs.texto(QStringLiteral("con_correo")));
            item->setText(kColumnaId, rs.texto(QStringLiteral("con_id")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool guardar_contactos_lista(const QString& codprov, const QString& tipo_cliente, const QString& codigo_cliente,
                             QTreeWidget* lista) {
    try {
        unidad_de_trabajo(conexion(), [&] {
            const int filas = lista->topLevelItemCount();
            for (int i = 2; i <= filas; ++i) {
                const QTreeWidgetItem* item = lista->topLevelItem(i - 1);
                QVariantList datos;
                for (int c = 0; c < 5; ++c) datos << texto_columna(item->text(c));
                datos << texto_columna(codprov) << texto_columna(tipo_cliente) << texto_columna(codigo_cliente);
                QVariantList valores = datos;
                valores << a_entero(item->text(kColumnaId));
                const int cambiadas =
                    conexion().ejecutar(QStringLiteral("UPDATE contactos SET con_nombre = ?, con_cargo = ?, con_tel1 = ?, "
                                                       "con_tel2 = ?, con_correo = ?, con_prov = ?, con_tipo = ?, "
                                                       "con_codcli = ? WHERE con_id = ?"),
                                        valores);
                if (cambiadas > 0) continue;
                conexion().ejecutar(QStringLiteral("INSERT INTO contactos (con_nombre, con_cargo, con_tel1, con_tel2, con_correo, "
                                                   "con_prov, con_tipo, con_codcli) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                    datos);
                registrar_auditoria(QStringLiteral("Actualizó el contacto ") + item->text(0), nullptr);
            }
        });
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

void eliminar_contacto(QTreeWidget* lista, int id_contacto, int fila) {
    if (fila == 1) return;
    // The row leaves the list first; when the delete then fails, the contact stays in the table
    // and comes back at the next load.
    if (fila >= 1 && fila <= lista->topLevelItemCount()) delete lista->takeTopLevelItem(fila - 1);
    conexion().ejecutar(QStringLiteral("DELETE FROM contactos WHERE con_id = ?"), {id_contacto});
}

void cargar_documentos_digitales_proveedor(const QString& codprov, QTreeWidget* lista) {
    cerrar_recordsets_formulario();
    lista->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo_doc, numero, fecha_emision, digital FROM enccompra "
                                "WHERE codprov = ? AND digital <> '' ORDER BY fecha_emision DESC"),
                 {codprov});
        for (; !rs.eof(); rs.siguiente()) {
            auto* item = new QTreeWidgetItem(lista);
            item->setText(0, rs.texto(QStringLiteral("tipo_doc")));
            item->setText(1, rs.texto(QStringLiteral("numero")));
            item->setText(2, fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha_emision"))));
            item->setText(3, rs.texto(QStringLiteral("digital")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
